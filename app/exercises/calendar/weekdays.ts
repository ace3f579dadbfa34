import type { DateFormat } from '../../store';

/** The answer buttons in order: the value is the ISO weekday, the label a translation key. */
export const WEEKDAYS = [
  { value: '1', label: 'monday' },
  { value: '2', label: 'tuesday' },
  { value: '3', label: 'wednesday' },
  { value: '4', label: 'thursday' },
  { value: '5', label: 'friday' },
  { value: '6', label: 'saturday' },
  { value: '7', label: 'sunday' },
] as const;

export type WeekdayLabel = (typeof WEEKDAYS)[number]['label'];

/** A generated date ("YYYY-MM-DD") written in the chosen format. */
export function formatDate(date: string, format: DateFormat): string {
  if (format === 'YYYY-MM-DD') return date;
  const [year, month, day] = date.split('-');
  return `${day}-${month}-${year}`;
}

/** The weekday value a key answers with ("1" to "7"), or null for any other key. */
export function weekdayOfKey(key: string): string | null {
  return WEEKDAYS.some(({ value }) => value === key) ? key : null;
}

/** The label key of a weekday value, or null when the value names no weekday. */
export function weekdayLabel(value: bigint | null): WeekdayLabel | null {
  return WEEKDAYS.find((weekday) => BigInt(weekday.value) === value)?.label ?? null;
}

/** First letter in upper case, as the buttons show their labels. */
export function capitalised(text: string): string {
  return text.charAt(0).toLocaleUpperCase() + text.slice(1);
}
