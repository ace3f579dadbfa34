import Box from '@mui/material/Box';
import type { ReactNode } from 'react';

export interface PanelLayoutProps {
  /** The exercise choice above everything else. */
  choice?: ReactNode;
  /** Digit selectors, left of the settings card. */
  side?: ReactNode;
  children: ReactNode;
}

export function PanelLayout({ choice, side, children }: PanelLayoutProps) {
  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 6 }}>
      {choice}
      <Box sx={{ display: 'flex', alignItems: 'flex-start', justifyContent: 'center', gap: 6 }}>
        {side && <Box sx={{ display: 'flex', flexDirection: 'column', gap: 6 }}>{side}</Box>}
        <Box sx={{ width: 460 }}>{children}</Box>
      </Box>
    </Box>
  );
}

/** Two steppers side by side. */
export function StepperRow({ children }: { children: ReactNode }) {
  return <Box sx={{ display: 'flex', gap: 5 }}>{children}</Box>;
}
