// The report's words in the app's language, made on the page where the catalogues are.
import type { TranslationKey } from '../../i18n';
import { yearAndMonth, type CalendarMonth } from './calendarMonth';
import type { ReportTexts } from './monthlyReport';

/** The page's translation function, as far as the report uses it. */
export type Translate = (key: TranslationKey, values?: Record<string, string | number>) => string;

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

const WEEKDAYS = ['monday', 'tuesday', 'wednesday', 'thursday', 'friday', 'saturday', 'sunday'] as const;

/** "March 2026", "2026 оны гуравдугаар сар". */
export function monthName(t: Translate, month: CalendarMonth): string {
  const { year, number } = yearAndMonth(month);
  return t('report.monthYear', { month: t(`report.months.${MONTHS[number - 1]}`), year });
}

export function reportTexts(t: Translate, childName: string, month: CalendarMonth, goalMinutes: number): ReportTexts {
  const name = monthName(t, month);
  const goal = { minutes: goalMinutes };
  return {
    title: t('report.monthlyReport'),
    documentTitle: t('report.documentTitle', { name: childName, month: name }),
    monthName: name,
    weekdays: WEEKDAYS.map((day) => t(`report.weekdays.${day}`)),
    minutes: t('report.minutes'),
    minutesTotal: t('report.minutesTotal'),
    practiceDays: t('report.practiceDays'),
    goalDays: t('report.goalDays'),
    week: t('report.week'),
    monthTotal: t('report.monthTotal'),
    legendNone: t('report.legendNone'),
    legendSome: t('report.legendSome', goal),
    legendGoal: t('report.legendGoal', goal),
    answersHeading: t('report.answersHeading'),
    program: t('report.program'),
    correct: t('result.correct'),
    wrong: t('result.wrong'),
    correctShare: t('report.correctShare'),
    total: t('report.total'),
    noAnswers: t('report.noAnswers'),
    signature: t('report.signature'),
    date: t('report.date'),
  };
}
