import Stack from '@mui/material/Stack';
import Typography from '@mui/material/Typography';
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';

export interface ProblemCounterProps {
  /** 0-based index of the current problem. */
  counter: number;
  problemCount: number;
  /** Shown below the count: a progress track, a time bar or nothing. */
  children?: ReactNode;
}

/** "Problem: 3/5". */
export function ProblemCounter({ counter, problemCount, children }: ProblemCounterProps) {
  const { t } = useTranslation();
  const shown = Math.min(counter + 1, problemCount);
  return (
    <Stack alignItems="center" spacing={1}>
      <Typography variant="title2" sx={{ color: 'grey.A100' }}>
        {`${t('problem')}: ${shown}/${problemCount}`}
      </Typography>
      {children}
    </Stack>
  );
}
