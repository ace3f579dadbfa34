import { lighten } from '@mui/material/styles';
import type { DayLevel } from '../../exercises/statistics/practiceHistory';
import { DAY_LEVEL_COLOURS } from '../../exercises/statistics/dayLevelColours';

/**
 * Fills by level. A day without practice takes the red lamp's colour pale: most days of a
 * calendar may be such days, and a wall of bright red would read as an alarm.
 */
export const DAY_FILLS: Readonly<Record<DayLevel, string>> = {
  none: lighten(DAY_LEVEL_COLOURS.none, 0.8),
  some: DAY_LEVEL_COLOURS.some,
  goal: DAY_LEVEL_COLOURS.goal,
};
