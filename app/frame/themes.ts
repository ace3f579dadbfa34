import { alpha, createTheme, darken, type Theme } from '@mui/material/styles';
import type { Mode } from '../store';

/** The bottom lip of panels and primary buttons: their own colour 10 % darker, and a soft shadow. */
export function lipShadow(color: string): string {
  return `0 5px 0 ${darken(color, 0.1)}, 0 8px 18px ${alpha('#000', 0.08)}`;
}

const FONT = '"Rubik", sans-serif';

// Every text style names the font: MUI adds it only to its own variants, and buttons reset it.
function textStyle(fontSize: number, fontWeight = 400) {
  return { fontFamily: FONT, fontSize, fontWeight };
}

const CARD_RADIUS = 20;

function makeTheme(primaryMain: string, primaryDark: string): Theme {
  return createTheme({
    spacing: 5,
    palette: {
      primary: {
        main: primaryMain,
        light: alpha(primaryMain, 0.2),
        dark: primaryDark,
        contrastText: '#fff',
      },
      success: { main: '#09B5A4', contrastText: '#fff' },
      warning: { main: '#F39D16', light: '#fff7ed' },
      error: { main: '#FF066F' },
      yellow: { main: '#F39D16', light: '#FFBB00' },
      blue: { light: '#067AB8', main: '#1790FF', dark: '#556CD6' },
      bg: { main: '#F5EFED' },
      border: { main: '#E3E8EE' },
      grey: {
        50: '#F7FAFC',
        100: '#F2FAFE',
        200: '#E3E8EE',
        300: '#C1C9D2',
        400: '#A5A5A5',
        500: '#8792A2',
        600: '#697386',
        700: '#4F566B',
        800: '#4F4F4F',
        900: '#3C4257',
        A100: '#1A1F36',
      },
      transparent: {
        light: alpha('#fff', 0.3),
        main: 'rgba(0, 0, 0, 0)',
        dark: alpha('#000', 0.25),
      },
    },
    typography: {
      fontFamily: FONT,
      fontWeightBold: 500,
      header: textStyle(15, 500),
      headerLabel: textStyle(10, 300),
      bigTitle1: textStyle(32),
      title1: textStyle(20, 600),
      title2: textStyle(16, 600),
      title3: textStyle(16, 500),
      title4: textStyle(20, 300),
      subtitle1: textStyle(15, 300),
      subtitle2: textStyle(12, 400),
      body1: textStyle(15, 400),
      settingTitle: { ...textStyle(15, 600), color: '#fff' },
      settingValue: textStyle(15, 600),
      settingLabel: textStyle(15, 300),
      exerciseLabel: textStyle(14, 300),
      exerciseValue: textStyle(15, 500),
      exerciseNumber: textStyle(16, 500),
      button: textStyle(15, 600),
    },
    components: {
      MuiTypography: {
        defaultProps: {
          variantMapping: {
            header: 'span',
            headerLabel: 'span',
            bigTitle1: 'h1',
            title1: 'h2',
            title2: 'h3',
            title3: 'p',
            title4: 'p',
            settingTitle: 'p',
            settingValue: 'p',
            settingLabel: 'p',
            exerciseLabel: 'p',
            exerciseValue: 'p',
            exerciseNumber: 'p',
          },
        },
      },
      MuiCard: {
        styleOverrides: {
          root: { padding: 15, borderRadius: CARD_RADIUS, boxShadow: lipShadow('#fff') },
        },
      },
      MuiDialog: {
        styleOverrides: {
          paper: {
            width: 400,
            outline: 'none',
            padding: 15,
            borderRadius: CARD_RADIUS,
            boxShadow: lipShadow('#fff'),
          },
        },
      },
    },
  });
}

let tealTheme: Theme | undefined;
let blueTheme: Theme | undefined;

/** Graduates see the blue theme; students and teachers the teal one. Each is made on first use. */
export function themeForMode(mode: Mode): Theme {
  if (mode === 'graduated') return (blueTheme ??= makeTheme('#6EBAFF', '#14344E'));
  return (tealTheme ??= makeTheme('#09B5A4', '#42547F'));
}
