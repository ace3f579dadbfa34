import { roundToHundredths } from '../../store/spentTime';

/** The local date as "YYYY-MM-DD", the key under which a day's practice is kept. */
export function localDateKey(date: Date): string {
  const pad = (value: number) => String(value).padStart(2, '0');
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}

/** A run's seconds as minutes with two decimals. */
export function minutesFromSeconds(seconds: number): number {
  return roundToHundredths(seconds / 60);
}
