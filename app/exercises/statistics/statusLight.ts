// The light on a program card: whether the signed-in child has practised the program today.
// The store's own modules, not its entry: the worksheet browser test reads the catalogue in Node,
// where the entry's persistence layer does not load.
import { entryMinutes, type SpentTimeState } from '../../store/spentTime';
import type { ProgramKey } from '../../store/types';

/** The daily goal: the light turns green from this many minutes. */
export const DAILY_GOAL_MINUTES = 30;

/** Minutes practised on `date`, or null when nothing is recorded. */
export function practisedMinutes(
  spent: SpentTimeState,
  userId: string,
  date: string,
  programKey: ProgramKey,
): number | null {
  const entry = spent[userId]?.[date]?.[programKey];
  return entry === undefined ? null : entryMinutes(entry);
}

/** The light's pictures: none today, some, the daily goal met. */
export const STATUS_LIGHT_PICTURES = [
  '/images/programStatRed.png',
  '/images/programStatYellow.png',
  '/images/programStatGreen.png',
] as const;

export function statusLightPicture(minutes: number | null): string {
  const [none, some, goalMet] = STATUS_LIGHT_PICTURES;
  if (minutes === null) return none;
  return minutes < DAILY_GOAL_MINUTES ? some : goalMet;
}
