// The values each settings control offers, in the order they are listed and stepped through.

export interface StepperOption<T> {
  value: T;
  /** As shown, before the unit. */
  text: string;
}

/** Shown for 0 where 0 means no time limit; never followed by a unit. */
export const NO_LIMIT_TEXT = '∞';

export function countOptions(from: number, to: number, step = 1): StepperOption<number>[] {
  const options: StepperOption<number>[] = [];
  for (let value = from; value <= to; value += step) options.push({ value, text: String(value) });
  return options;
}

/** Seconds each flashed number is shown (2.7 is left out). */
export const FLASH_SPEEDS: readonly number[] = [
  ...Array.from({ length: 26 }, (_, i) => (i + 1) / 10),
  2.8, 3, 3.2, 3.4, 3.6, 3.8, 4, 4.5, 5, 5.5, 6,
];

/** Seconds allowed per problem (110 is left out). */
export const TIME_LIMITS: readonly number[] = [
  1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 25, 30,
  35, 40, 45, 50, 60, 70, 80, 90, 100, 120, 130, 140, 150, 180, 210, 240,
];

export const flashSpeedOptions = FLASH_SPEEDS.map((value) => ({ value, text: String(value) }));

/** The time limits, then 0 for no limit. */
export const timeLimitOptions: StepperOption<number>[] = [
  ...TIME_LIMITS.map((value) => ({ value, text: String(value) })),
  { value: 0, text: NO_LIMIT_TEXT },
];

/** Seconds for a whole ten-digit addition run, shown in minutes. */
export const addition10SpeedOptions: StepperOption<number>[] = [
  { value: 600, text: '10' },
  { value: 1200, text: '20' },
  { value: 0, text: NO_LIMIT_TEXT },
];

/** Seconds for a whole calendar run. */
export const calendarSpeedOptions: StepperOption<number>[] = [
  { value: 60, text: '60' },
  { value: 0, text: NO_LIMIT_TEXT },
];
