// Gregorian calendar arithmetic for years 1 and later; months are 1 to 12.

export function isLeapYear(year: number): boolean {
  return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
}

const DAYS_IN_MONTH = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];

export function daysInMonth(year: number, month: number): number {
  return month === 2 && isLeapYear(year) ? 29 : DAYS_IN_MONTH[month - 1];
}

// Offsets of each month's first day in a year counted from March (Sakamoto's method), which
// puts 29 February at the end of the previous year.
const MONTH_OFFSETS = [0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4];

/** ISO weekday of a date: 1 Monday to 7 Sunday. */
export function isoWeekday(year: number, month: number, day: number): number {
  const y = month < 3 ? year - 1 : year;
  const leapDays = Math.floor(y / 4) - Math.floor(y / 100) + Math.floor(y / 400);
  const fromSunday = (y + leapDays + MONTH_OFFSETS[month - 1] + day) % 7;
  return fromSunday === 0 ? 7 : fromSunday;
}
