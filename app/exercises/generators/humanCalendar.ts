import { daysInMonth, isoWeekday } from './gregorian';
import type { HumanCalendarInput, HumanCalendarProblemSet, RandomSource } from './types';

const pad = (value: number, width: number) => String(value).padStart(width, '0');

/** Dates from 1600-01-01 to 2099-12-31 as "YYYY-MM-DD", answered by their ISO weekday. */
export function generateHumanCalendar(
  { problemCount }: HumanCalendarInput,
  random: RandomSource = Math.random,
): HumanCalendarProblemSet {
  const problems: string[] = [];
  const correctAnswers: bigint[] = [];
  for (let i = 0; i < problemCount; i += 1) {
    const year = 1600 + Math.floor(random() * 500);
    const month = 1 + Math.floor(random() * 12);
    const day = 1 + Math.floor(random() * daysInMonth(year, month));
    problems.push(`${pad(year, 4)}-${pad(month, 2)}-${pad(day, 2)}`);
    correctAnswers.push(BigInt(isoWeekday(year, month, day)));
  }
  return { problems, correctAnswers };
}
