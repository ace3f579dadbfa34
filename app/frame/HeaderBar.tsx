import Box from '@mui/material/Box';
import type { ReactNode } from 'react';

/** The page's top row: items pushed to both ends. */
export function HeaderBar({ children }: { children?: ReactNode }) {
  return (
    <Box
      component="header"
      sx={{ p: 3, display: 'flex', alignItems: 'center', justifyContent: 'space-between', gap: 3 }}
    >
      {children}
    </Box>
  );
}
