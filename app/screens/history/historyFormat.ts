// How the history screen writes minutes and dates. Dates are written from the catalogues: the
// web view's own date formats may lack the Mongolian and Kazakh names.
import type { TFunction } from 'i18next';
import { capitalised, WEEKDAYS } from '../../exercises/calendar/weekdays';
import { isoWeekday } from '../../exercises/statistics/dateKeys';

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
  /** "Mar", for the labels of the charts. */
  monthName(date: string): string;
  dayOfMonth(date: string): string;
  /** Short names, Monday first. */
  weekdayNames: string[];
}

const MONTHS = [
  'january',
  'february',
  'march',
  'april',
  'may',
  'june',
  'july',
  'august',
  'september',
  'october',
  'november',
  'december',
] as const;

export function historyDates(t: TFunction): HistoryDates {
  const monthOf = (date: string) => MONTHS[Number(date.slice(5, 7)) - 1];
  const dayOfMonth = (date: string) => String(Number(date.slice(8)));
  return {
    longDate: (date) =>
      capitalised(
        t('history.date', {
          weekday: t(WEEKDAYS[isoWeekday(date) - 1].label),
          month: t(`report.months.${monthOf(date)}`),
          day: dayOfMonth(date),
          year: date.slice(0, 4),
        }),
      ),
    monthName: (date) => t(`history.monthsShort.${monthOf(date)}`),
    dayOfMonth,
    weekdayNames: WEEKDAYS.map(({ label }) => t(`report.weekdays.${label}`)),
  };
}
