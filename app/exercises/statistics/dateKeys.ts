// Arithmetic on local dates written "YYYY-MM-DD". The calendar is counted in UTC, where every day
// is 24 hours long, so no clock change can skip or repeat a date.

function utcDate(key: string): Date {
  const [year, month, day] = key.split('-').map(Number);
  const date = new Date(0);
  date.setUTCFullYear(year, month - 1, day);
  return date;
}

function keyOf(date: Date): string {
  const pad = (value: number, width = 2) => String(value).padStart(width, '0');
  return `${pad(date.getUTCFullYear(), 4)}-${pad(date.getUTCMonth() + 1)}-${pad(date.getUTCDate())}`;
}

/** Whether the text is a date that exists, written "YYYY-MM-DD". */
export function isDateKey(text: string): boolean {
  return /^\d{4}-\d{2}-\d{2}$/.test(text) && keyOf(utcDate(text)) === text;
}

/** The date `days` later (earlier when negative). */
export function addDays(key: string, days: number): string {
  const date = utcDate(key);
  date.setUTCDate(date.getUTCDate() + days);
  return keyOf(date);
}

/** 1 for Monday to 7 for Sunday. */
export function isoWeekday(key: string): number {
  return utcDate(key).getUTCDay() || 7;
}

/** Every date from `from` to `to`, both included; none when `to` comes first. */
export function datesFromTo(from: string, to: string): string[] {
  const dates: string[] = [];
  for (let date = from; date <= to; date = addDays(date, 1)) dates.push(date);
  return dates;
}
