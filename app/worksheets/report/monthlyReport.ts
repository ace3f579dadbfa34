// What the monthly report of one child prints. Everything a parent reads is already translated
// here, so the worker, which has no catalogues, only lays it out.
import type { CalendarMonth } from './calendarMonth';

/** One program's month: its answers, right and wrong. */
export interface ProgramAnswers {
  /** The program's translated name. */
  readonly name: string;
  readonly correct: number;
  readonly wrong: number;
}

/** The report's words in the language chosen in the app. */
export interface ReportTexts {
  /** The header's title, "Monthly report". */
  readonly title: string;
  /** The document's name, "Monthly report: Anu Bat, March 2025". */
  readonly documentTitle: string;
  /** "March 2025". */
  readonly monthName: string;
  /** Short weekday names, Monday first. */
  readonly weekdays: readonly string[];
  /** The unit after a number of minutes, "min". */
  readonly minutes: string;
  readonly minutesTotal: string;
  readonly practiceDays: string;
  readonly goalDays: string;
  readonly week: string;
  readonly monthTotal: string;
  readonly legendNone: string;
  readonly legendSome: string;
  readonly legendGoal: string;
  readonly answersHeading: string;
  readonly program: string;
  readonly correct: string;
  readonly wrong: string;
  readonly correctShare: string;
  readonly total: string;
  readonly noAnswers: string;
  readonly signature: string;
  readonly date: string;
}

export interface MonthlyReport {
  readonly childName: string;
  readonly month: CalendarMonth;
  /** Whole minutes on each day of the month, the 1st first (see reportMinutes). */
  readonly dayMinutes: readonly number[];
  /** The minutes of a day that meet the daily goal. */
  readonly goalMinutes: number;
  /** Programs practised in the month, in the order of the program cards. */
  readonly programs: readonly ProgramAnswers[];
  readonly texts: ReportTexts;
}
