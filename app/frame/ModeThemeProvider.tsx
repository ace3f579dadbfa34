import CssBaseline from '@mui/material/CssBaseline';
import { ThemeProvider } from '@mui/material/styles';
import type { ReactNode } from 'react';
import { useAppSelector } from '../store/hooks';
import { themeForMode } from './themes';

/** Follows `general.mode` live: the theme changes as soon as the mode does. */
export function ModeThemeProvider({ children }: { children?: ReactNode }) {
  const mode = useAppSelector((state) => state.general.mode);
  return (
    <ThemeProvider theme={themeForMode(mode)}>
      <CssBaseline />
      {children}
    </ThemeProvider>
  );
}
