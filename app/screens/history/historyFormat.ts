// How the history screen writes minutes and dates.
import { languageTag, type LanguageCode } from '../../i18n';
import { addDays, localDate } from '../../exercises/statistics/dateKeys';

/**
 * Whole minutes, rounded down so that a day short of the goal never reads as 30; "<1" for
 * practice under a minute, which is still practice.
 */
export function minutesText(minutes: number, practised: boolean): string {
  return practised && minutes < 1 ? '<1' : String(Math.floor(minutes));
}

export interface HistoryDates {
  /** "Monday, March 3, 2025" in the language. */
  longDate(date: string): string;
  /** "Mar". */
  monthName(date: string): string;
  dayOfMonth(date: string): string;
  /** Short names, Monday first. */
  weekdayNames: string[];
}

/** A Monday. */
const SOME_MONDAY = '2024-01-01';

export function historyDates(language: LanguageCode): HistoryDates {
  const tag = languageTag(language);
  const long = new Intl.DateTimeFormat(tag, { weekday: 'long', day: 'numeric', month: 'long', year: 'numeric' });
  const month = new Intl.DateTimeFormat(tag, { month: 'short' });
  const weekday = new Intl.DateTimeFormat(tag, { weekday: 'short' });
  return {
    longDate: (date) => long.format(localDate(date)),
    monthName: (date) => month.format(localDate(date)),
    dayOfMonth: (date) => String(Number(date.slice(8))),
    weekdayNames: Array.from({ length: 7 }, (_, day) => weekday.format(localDate(addDays(SOME_MONDAY, day)))),
  };
}
