import ButtonBase from '@mui/material/ButtonBase';
import Typography from '@mui/material/Typography';
import { Icon, type IconDefinition } from './Icon';
import { lipShadow } from './themes';

export interface HeaderButtonProps {
  icon: IconDefinition;
  /** Shown beside the icon; without it the button is named by `label`. */
  title?: string;
  label?: string;
  onClick(): void;
}

/** A white button of the header bar: an icon, and a title where one is given. */
export function HeaderButton({ icon, title, label, onClick }: HeaderButtonProps) {
  return (
    <ButtonBase
      onClick={onClick}
      aria-label={title ? undefined : label}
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
      <Icon icon={icon} />
      {title && <Typography variant="header">{title}</Typography>}
    </ButtonBase>
  );
}
