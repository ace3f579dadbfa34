import Box from '@mui/material/Box';
import type { ReactNode } from 'react';

/** The e-mail address inside a sentence, in the link colour. */
export function EmailAccent({ children }: { children?: ReactNode }) {
  return (
    <Box component="span" sx={{ color: 'blue.main', fontWeight: 500, wordBreak: 'break-all' }}>
      {children}
    </Box>
  );
}
