import { faChevronRight } from '@fortawesome/free-solid-svg-icons';
import Box from '@mui/material/Box';
import ButtonBase from '@mui/material/ButtonBase';
import Typography from '@mui/material/Typography';
import type { AriaRole, ReactNode } from 'react';
import { Icon } from '../../frame';

export interface ProfileRowProps {
  title: string;
  onClick(): void;
  /** What the row shows at its right; a chevron when nothing else. */
  end?: ReactNode;
  role?: AriaRole;
  checked?: boolean;
}

/** One full-width clickable line of the profile panel. */
export function ProfileRow({ title, onClick, end, role, checked }: ProfileRowProps) {
  return (
    <ButtonBase
      onClick={onClick}
      role={role}
      aria-checked={checked}
      sx={{
        width: '100%',
        p: 3,
        minHeight: 60,
        boxSizing: 'border-box',
        justifyContent: 'space-between',
        borderTop: 1,
        borderColor: 'border.main',
        color: 'grey.A100',
        '&:hover': { bgcolor: 'grey.50' },
      }}
    >
      <Typography variant="title3">{title}</Typography>
      {end ?? (
        <Box component="span" sx={{ color: 'grey.400', fontSize: 16 }}>
          <Icon icon={faChevronRight} />
        </Box>
      )}
    </ButtonBase>
  );
}
