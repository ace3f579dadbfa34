import type { DayLevel } from './practiceHistory';

/**
 * A day's colour by level: the lit glass of the program card's status lamps
 * (assets/images/programStat{Red,Yellow,Green}.svg), so a calendar reads like the cards' lights.
 */
export const DAY_LEVEL_COLOURS: Readonly<Record<DayLevel, string>> = {
  none: '#F5333F',
  some: '#FFBB00',
  goal: '#6CC024',
};
