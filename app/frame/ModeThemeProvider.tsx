import { ThemeProvider } from '@mui/material/styles';
import type { ReactNode } from 'react';
import { useAppSelector } from '../store/hooks';
import { themeForMode } from './themes';

/**
 * Follows `general.mode` live: the theme changes as soon as the mode does. The page's base rules
 * (box sizing, body text and colours) are in the static global.css, so the first screen runs no
 * style serialisation for them.
 */
export function ModeThemeProvider({ children }: { children?: ReactNode }) {
  const mode = useAppSelector((state) => state.general.mode);
  return (
    <ThemeProvider theme={themeForMode(mode)}>{children}</ThemeProvider>
  );
}
