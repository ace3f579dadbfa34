import Box from '@mui/material/Box';
import type { ReactNode } from 'react';
import type { SheetCode } from '../sheetCode';
import { SheetCodeNote } from './SheetCodeNote';

export interface SheetActionsProps {
  /** The view's button. */
  children: ReactNode;
  /** The code of the sheet last made, shown beside the button; null before the first. */
  code: SheetCode | null;
  /** A way to make a sheet again from its code, under the button. */
  reprint?: ReactNode;
}

/** What a view does with its sheet: its button with the sheet's code, and making one again. */
export function SheetActions({ children, code, reprint }: SheetActionsProps) {
  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 4 }}>
      <Box sx={{ display: 'flex', alignItems: 'center', gap: 4 }}>
        {children}
        {code && <SheetCodeNote code={code} />}
      </Box>
      {reprint}
    </Box>
  );
}
