// One month of a child's practice history as the report prints it.
import type { TranslationKey } from '../../i18n';
import { PROGRAMS } from '../../exercises/catalogue/programs';
import {
  dayTotals,
  programTotals,
  type DayTotal,
  type PracticeDays,
} from '../../exercises/statistics/practiceHistory';
import { DAILY_GOAL_MINUTES } from '../../exercises/statistics/statusLight';
import { isDateKey } from '../../exercises/statistics/dateKeys';
import { dateKeyOf, daysInMonth, monthOfDateKey, type CalendarMonth } from './calendarMonth';
import type { MonthlyReport } from './monthlyReport';
import { reportTexts, type Translate } from './reportTexts';

/**
 * A day in whole minutes, cut down so that a day reads as meeting the goal only when it did, and
 * at least 1 on a day with any practice. The weeks and the month add up the days as printed, so
 * every number on the page adds up.
 */
export function printedMinutes(day: DayTotal): number {
  return day.practised ? Math.max(1, Math.floor(day.minutes)) : 0;
}

/** The months a report can be made for, latest first: this month and every earlier one with practice. */
export function reportMonths(days: PracticeDays, today: string): CalendarMonth[] {
  const months = new Set([monthOfDateKey(today)]);
  for (const date of Object.keys(days)) {
    if (isDateKey(date) && date <= today && dayTotals(days, date, date)[0].practised) {
      months.add(monthOfDateKey(date));
    }
  }
  return [...months].sort().reverse();
}

const programName = new Map(PROGRAMS.map((program) => [program.programKey, program.name as TranslationKey]));

/** The catalogues write program names in lower case, for screens that set their own case. */
const capitalised = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);

/** The report of `month` for the child whose practice is `days`, in the language of `t`. */
export function monthlyReport(
  days: PracticeDays,
  month: CalendarMonth,
  childName: string,
  t: Translate,
): MonthlyReport {
  const from = dateKeyOf(month, 1);
  const to = dateKeyOf(month, daysInMonth(month));
  return {
    childName,
    month,
    dayMinutes: dayTotals(days, from, to).map(printedMinutes),
    goalMinutes: DAILY_GOAL_MINUTES,
    programs: programTotals(days, from, to).map(({ programKey, correct, wrong }) => ({
      name: capitalised(t(programName.get(programKey)!)),
      correct,
      wrong,
    })),
    texts: reportTexts(t, childName, month, DAILY_GOAL_MINUTES),
  };
}
