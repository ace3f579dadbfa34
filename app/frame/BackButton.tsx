import { faChevronLeft } from '@fortawesome/free-solid-svg-icons';
import ButtonBase from '@mui/material/ButtonBase';
import Typography from '@mui/material/Typography';
import { useNavigate } from 'react-router-dom';
import { Icon } from './Icon';
import { lipShadow } from './themes';

export interface BackButtonProps {
  title?: string;
  /** Replaces the default step back in history. */
  onBack?: () => void;
}

export function BackButton({ title, onBack }: BackButtonProps) {
  const navigate = useNavigate();
  return (
    <ButtonBase
      onClick={onBack ?? (() => navigate(-1))}
      aria-label={title ? undefined : 'back'}
      sx={{
        height: 44,
        minWidth: 44,
        px: 3,
        gap: 2,
        borderRadius: '10px',
        bgcolor: '#fff',
        color: 'grey.A100',
        boxShadow: lipShadow('#fff'),
      }}
    >
      <Icon icon={faChevronLeft} />
      {title && <Typography variant="header">{title}</Typography>}
    </ButtonBase>
  );
}
