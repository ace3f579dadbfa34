import { faCircleNotch } from '@fortawesome/free-solid-svg-icons';
import ButtonBase from '@mui/material/ButtonBase';
import { useTheme } from '@mui/material/styles';
import Typography from '@mui/material/Typography';
import { Icon } from './Icon';
import { lipShadow } from './themes';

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
    <ButtonBase
      type={type}
      disabled={disabled}
      aria-busy={loading}
      onClick={loading ? undefined : onClick}
      sx={{
        height: 40,
        minWidth,
        px: 5,
        mb: '5px',
        borderRadius: '20px',
        bgcolor: background,
        color: textColor,
        boxShadow: lipShadow(background),
        opacity: disabled ? 0.6 : 1,
        pointerEvents: loading ? 'none' : undefined,
        transition: 'transform 80ms',
        '&:active': { transform: 'translateY(2px)' },
      }}
    >
      {loading ? (
        <Icon icon={faCircleNotch} spin aria-label={title} />
      ) : (
        <Typography variant="button" sx={{ textTransform: 'uppercase' }}>
          {title}
        </Typography>
      )}
    </ButtonBase>
  );
}
