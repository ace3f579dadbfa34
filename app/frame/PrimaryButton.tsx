import { faCircleNotch } from '@fortawesome/free-solid-svg-icons';
import { useTheme } from '@mui/material/styles';
import { Icon } from './Icon';
import { PlainButton } from './PlainButton';
import { lipShadow } from './themes';
import './PrimaryButton.css';

export interface PrimaryButtonProps {
  title: string;
  onClick?: () => void;
  /** Shows a spinner instead of the title and ignores presses. */
  loading?: boolean;
  minWidth?: number;
  /** CSS colours; the theme's primary colour and white by default. */
  color?: string;
  textColor?: string;
  type?: 'button' | 'submit';
  disabled?: boolean;
}

export function PrimaryButton({
  title,
  onClick,
  loading = false,
  minWidth = 150,
  color,
  textColor = '#fff',
  type = 'button',
  disabled = false,
}: PrimaryButtonProps) {
  const theme = useTheme();
  const background = color ?? theme.palette.primary.main;
  return (
    <PlainButton
      className="primary-button"
      type={type}
      disabled={disabled}
      aria-busy={loading}
      onClick={loading ? undefined : onClick}
      style={{ minWidth, backgroundColor: background, color: textColor, boxShadow: lipShadow(background) }}
    >
      {loading ? (
        <Icon icon={faCircleNotch} spin aria-label={title} />
      ) : (
        <span className="primary-button__title">{title}</span>
      )}
    </PlainButton>
  );
}
