import ButtonBase from '@mui/material/ButtonBase';
import { darken } from '@mui/material/styles';
import Typography from '@mui/material/Typography';

export interface ToggleBoxProps {
  label: string;
  /** Drawn filled with the primary colour. */
  selected: boolean;
  onPress: () => void;
  /** Reported to assistive technology; absent for a box that acts rather than toggles. */
  pressed?: boolean;
  minWidth?: number;
}

/** A dashed rounded box 35 high, the look of every digit toggle and choice. */
export function ToggleBox({ label, selected, onPress, pressed, minWidth = 60 }: ToggleBoxProps) {
  return (
    <ButtonBase
      onClick={onPress}
      aria-pressed={pressed}
      focusRipple
      sx={(theme) => ({
        height: 35,
        minWidth,
        px: 3,
        boxSizing: 'border-box',
        borderRadius: '12px',
        border: '2px dashed',
        borderColor: selected ? darken(theme.palette.primary.main, 0.25) : theme.palette.grey[300],
        bgcolor: selected ? 'primary.main' : 'transparent',
        color: selected ? '#fff' : '#000',
        transition: 'background-color 120ms, transform 80ms',
        '&:active': { transform: 'scale(0.96)' },
      })}
    >
      <Typography variant="settingValue" component="span" sx={{ textTransform: 'uppercase' }}>
        {label}
      </Typography>
    </ButtonBase>
  );
}
