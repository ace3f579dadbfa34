import { faChevronLeft } from '@fortawesome/free-solid-svg-icons';
import { useNavigate } from 'react-router-dom';
import { HeaderButton } from './HeaderButton';

export interface BackButtonProps {
  title?: string;
  /** Replaces the default step back in history. */
  onBack?: () => void;
}

export function BackButton({ title, onBack }: BackButtonProps) {
  const navigate = useNavigate();
  return <HeaderButton icon={faChevronLeft} title={title} label="back" onClick={onBack ?? (() => navigate(-1))} />;
}
