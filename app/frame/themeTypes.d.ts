// Names our themes add to MUI's palette and typography, so `sx`, `color` and `variant` accept them.
import type { CSSProperties } from 'react';

interface ShadeSet {
  main: string;
  light?: string;
  dark?: string;
}

declare module '@mui/material/styles' {
  interface Palette {
    yellow: ShadeSet;
    blue: ShadeSet;
    bg: ShadeSet;
    border: ShadeSet;
    transparent: ShadeSet;
  }
  interface PaletteOptions {
    yellow?: ShadeSet;
    blue?: ShadeSet;
    bg?: ShadeSet;
    border?: ShadeSet;
    transparent?: ShadeSet;
  }
  interface TypographyVariants {
    header: CSSProperties;
    headerLabel: CSSProperties;
    bigTitle1: CSSProperties;
    title1: CSSProperties;
    title2: CSSProperties;
    title3: CSSProperties;
    title4: CSSProperties;
    settingTitle: CSSProperties;
    settingValue: CSSProperties;
    settingLabel: CSSProperties;
    exerciseLabel: CSSProperties;
    exerciseValue: CSSProperties;
    exerciseNumber: CSSProperties;
  }
  interface TypographyVariantsOptions {
    header?: CSSProperties;
    headerLabel?: CSSProperties;
    bigTitle1?: CSSProperties;
    title1?: CSSProperties;
    title2?: CSSProperties;
    title3?: CSSProperties;
    title4?: CSSProperties;
    settingTitle?: CSSProperties;
    settingValue?: CSSProperties;
    settingLabel?: CSSProperties;
    exerciseLabel?: CSSProperties;
    exerciseValue?: CSSProperties;
    exerciseNumber?: CSSProperties;
  }
}

declare module '@mui/material/Typography' {
  interface TypographyPropsVariantOverrides {
    header: true;
    headerLabel: true;
    bigTitle1: true;
    title1: true;
    title2: true;
    title3: true;
    title4: true;
    settingTitle: true;
    settingValue: true;
    settingLabel: true;
    exerciseLabel: true;
    exerciseValue: true;
    exerciseNumber: true;
  }
}
