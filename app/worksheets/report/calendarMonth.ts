// Calendar months as "YYYY-MM": their length, their weeks from Monday, and the months around them.

/** A month of the calendar, "2025-03". */
export type CalendarMonth = string;

function parts(month: CalendarMonth): { year: number; monthIndex: number } {
  const match = /^(\d{4})-(\d{2})$/.exec(month);
  const monthIndex = match ? Number(match[2]) - 1 : -1;
  if (!match || monthIndex < 0 || monthIndex > 11) throw new RangeError(`not a month: "${month}"`);
  return { year: Number(match[1]), monthIndex };
}

const pad = (value: number) => String(value).padStart(2, '0');

/** The month a local date falls in. */
export function monthOfDate(date: Date): CalendarMonth {
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}`;
}

/** The month of a date key "YYYY-MM-DD". */
export function monthOfDateKey(dateKey: string): CalendarMonth {
  return dateKey.slice(0, 7);
}

export function daysInMonth(month: CalendarMonth): number {
  const { year, monthIndex } = parts(month);
  return new Date(Date.UTC(year, monthIndex + 1, 0)).getUTCDate();
}

/** The year and the month's number from 1 (January) to 12. */
export function yearAndMonth(month: CalendarMonth): { year: number; number: number } {
  const { year, monthIndex } = parts(month);
  return { year, number: monthIndex + 1 };
}

/** The date key "YYYY-MM-DD" of one day of the month. */
export function dateKeyOf(month: CalendarMonth, day: number): string {
  return `${month}-${pad(day)}`;
}

/**
 * The month's days in weeks of seven, Monday first, as they stand on a wall calendar: a place
 * before the 1st or after the last day is null. Four to six weeks.
 */
export function monthWeeks(month: CalendarMonth): (number | null)[][] {
  const { year, monthIndex } = parts(month);
  // getUTCDay counts from Sunday; Monday is the first column here.
  const leading = (new Date(Date.UTC(year, monthIndex, 1)).getUTCDay() + 6) % 7;
  const length = daysInMonth(month);
  const weeks: (number | null)[][] = [];
  for (let start = 1 - leading; start <= length; start += 7) {
    weeks.push(Array.from({ length: 7 }, (_, column) => {
      const day = start + column;
      return day >= 1 && day <= length ? day : null;
    }));
  }
  return weeks;
}
