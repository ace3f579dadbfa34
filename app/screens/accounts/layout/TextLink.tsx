import ButtonBase from '@mui/material/ButtonBase';
import type { ReactNode } from 'react';

/** A piece of text that acts like a link: the link colour and a pointer, or grey while it cannot act. */
export function TextLink({ onClick, disabled = false, children }: { onClick: () => void; disabled?: boolean; children?: ReactNode }) {
  return (
    <ButtonBase
      disableRipple
      onClick={onClick}
      disabled={disabled}
      sx={{
        font: 'inherit',
        verticalAlign: 'baseline',
        color: disabled ? 'grey.400' : 'blue.main',
        fontWeight: 500,
        cursor: disabled ? 'default' : 'pointer',
        '&:hover': disabled ? undefined : { textDecoration: 'underline' },
        '&.Mui-disabled': { color: 'grey.400' },
      }}
    >
      {children}
    </ButtonBase>
  );
}
