// The light on a program card: whether the signed-in child has practised the program today.
import type { ProgramKey, SpentTimeState } from '../../store';

const GREEN_FROM_MINUTES = 30;

/** The local date as "YYYY-MM-DD", the key under which a day's practice is kept. */
export function localDateKey(date: Date): string {
  const pad = (value: number) => String(value).padStart(2, '0');
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}

/** Minutes practised, or null when nothing is recorded; older records are a bare number. */
export function practisedMinutes(
  spent: SpentTimeState,
  userId: string,
  date: string,
  programKey: ProgramKey,
): number | null {
  const entry = spent[userId]?.[date]?.[programKey];
  if (entry === undefined) return null;
  return typeof entry === 'number' ? entry : entry.duration;
}

export function statusLightPicture(minutes: number | null): string {
  if (minutes === null) return '/images/programStatRed.png';
  return minutes < GREEN_FROM_MINUTES ? '/images/programStatYellow.png' : '/images/programStatGreen.png';
}
