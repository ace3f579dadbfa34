import Stack from '@mui/material/Stack';
import Typography from '@mui/material/Typography';
import { useTranslation } from 'react-i18next';
import type { DayLevel } from '../../exercises/statistics/practiceHistory';
import { DAILY_GOAL_MINUTES } from '../../exercises/statistics/statusLight';
import { DAY_FILLS } from './dayColours';
import { GoalTick } from './PracticeCalendar';

const SWATCH = 16;

const WORDS = { none: 'history.legendNone', some: 'history.legendSome', goal: 'history.legendGoal' } as const;

/** The three colours of the days, each with its meaning in words. */
export function DayLevelLegend() {
  const { t } = useTranslation();
  return (
    <Stack
      component="ul"
      direction="row"
      flexWrap="wrap"
      columnGap={4}
      rowGap={1}
      sx={{ m: 0, p: 0, listStyle: 'none' }}
    >
      {(Object.keys(WORDS) as DayLevel[]).map((level) => (
        <Stack component="li" key={level} direction="row" alignItems="center" spacing={1.5}>
          <svg width={SWATCH} height={SWATCH} aria-hidden style={{ display: 'block' }}>
            <rect width={SWATCH} height={SWATCH} rx={4} fill={DAY_FILLS[level]} />
            {level === 'goal' && <GoalTick x={0} y={0} size={SWATCH} />}
          </svg>
          <Typography variant="subtitle2" component="span" sx={{ color: 'grey.700' }}>
            {t(WORDS[level], { minutes: DAILY_GOAL_MINUTES })}
          </Typography>
        </Stack>
      ))}
    </Stack>
  );
}
