// A user's practice history read from the store: the days, their totals, the answers per program
// and the runs of days with practice. Pure: "today" is always given, as a local date.
import {
  entryMinutes,
  roundToHundredths,
  type PracticeEntry,
  type ProgramKey,
  type SpentTimeState,
} from '../../store';
import { PROGRAMS } from '../catalogue/programs';
import { addDays, datesFromTo, isDateKey, isoWeekday } from './dateKeys';
import { DAILY_GOAL_MINUTES } from './statusLight';

export const HISTORY_WEEKS = 12;
export const HISTORY_DAYS = 30;

/** A user's practice: local date "YYYY-MM-DD" -> program -> entry. */
export type PracticeDays = Readonly<Record<string, Partial<Record<ProgramKey, PracticeEntry>>>>;

/** The two store slices the history is read from. */
export interface StoredPractice {
  todaySpentTime: SpentTimeState;
  totalSpentTime: SpentTimeState;
}

/**
 * The user's days: every date of the totals, and the date of the today record where it is missing
 * there (older versions saved the today record only). A date in both takes, per program, the
 * entry with more minutes: on the day a new version first records a run, the today record also
 * holds that day's earlier runs, the totals only the new ones.
 */
export function practiceDaysOf({ todaySpentTime, totalSpentTime }: StoredPractice, userId: string): PracticeDays {
  const days: Record<string, Partial<Record<ProgramKey, PracticeEntry>>> = { ...totalSpentTime[userId] };
  for (const [date, programs] of Object.entries(todaySpentTime[userId] ?? {})) {
    const merged = { ...days[date] };
    for (const [key, entry] of Object.entries(programs) as [ProgramKey, PracticeEntry][]) {
      const kept = merged[key];
      if (kept === undefined || entryMinutes(entry) > entryMinutes(kept)) merged[key] = entry;
    }
    days[date] = merged;
  }
  return days;
}

/** How a day looks, as the program card's light: no practice, some, or the daily goal met. */
export type DayLevel = 'none' | 'some' | 'goal';

/**
 * The goal is the card light's 30 minutes, counted over the day's programs together: a day of
 * 20 minutes of addition and 10 of finger counting meets it.
 */
export function dayLevel(practised: boolean, minutes: number): DayLevel {
  if (!practised) return 'none';
  return minutes >= DAILY_GOAL_MINUTES ? 'goal' : 'some';
}

export interface PracticeTotals {
  /** Minutes, two decimals. */
  minutes: number;
  correct: number;
  wrong: number;
}

export interface DayTotal extends PracticeTotals {
  date: string;
  /** At least one run recorded, however short. */
  practised: boolean;
  level: DayLevel;
}

export interface ProgramTotal extends PracticeTotals {
  programKey: ProgramKey;
}

/** The programs in the order of their cards; keys no program has are not counted. */
const PROGRAM_KEYS = PROGRAMS.map((program) => program.programKey);

function entriesOf(days: PracticeDays, date: string): [ProgramKey, PracticeEntry][] {
  const programs = days[date] ?? {};
  return PROGRAM_KEYS.flatMap((key) => (programs[key] === undefined ? [] : [[key, programs[key]]]));
}

function addEntry(totals: PracticeTotals, entry: PracticeEntry): PracticeTotals {
  // A bare number is minutes from an older version, with no answers.
  const answers = typeof entry === 'number' ? { correct: 0, wrong: 0 } : entry;
  return {
    minutes: roundToHundredths(totals.minutes + entryMinutes(entry)),
    correct: totals.correct + answers.correct,
    wrong: totals.wrong + answers.wrong,
  };
}

const NOTHING: PracticeTotals = { minutes: 0, correct: 0, wrong: 0 };

function dayTotal(days: PracticeDays, date: string): DayTotal {
  const entries = entriesOf(days, date);
  const totals = entries.reduce((sum, [, entry]) => addEntry(sum, entry), NOTHING);
  const practised = entries.length > 0;
  return { date, practised, level: dayLevel(practised, totals.minutes), ...totals };
}

/** Each date from `from` to `to` (both included) with its totals over all programs. */
export function dayTotals(days: PracticeDays, from: string, to: string): DayTotal[] {
  return datesFromTo(from, to).map((date) => dayTotal(days, date));
}

/** Minutes and answers per program from `from` to `to`; only programs practised then, in card order. */
export function programTotals(days: PracticeDays, from: string, to: string): ProgramTotal[] {
  const totals = new Map<ProgramKey, PracticeTotals>();
  for (const date of datesFromTo(from, to)) {
    for (const [key, entry] of entriesOf(days, date)) totals.set(key, addEntry(totals.get(key) ?? NOTHING, entry));
  }
  return PROGRAM_KEYS.flatMap((programKey) => {
    const total = totals.get(programKey);
    return total ? [{ programKey, ...total }] : [];
  });
}

/** A calendar day; days after today have no totals. */
export type CalendarDay = (DayTotal & { future: false }) | { date: string; future: true };

/** The last `weekCount` weeks, oldest first, each Monday to Sunday; the last one holds today. */
export function calendarWeeks(days: PracticeDays, today: string, weekCount = HISTORY_WEEKS): CalendarDay[][] {
  const firstMonday = addDays(today, 1 - isoWeekday(today) - 7 * (weekCount - 1));
  return Array.from({ length: weekCount }, (_, week) =>
    Array.from({ length: 7 }, (_, weekday): CalendarDay => {
      const date = addDays(firstMonday, 7 * week + weekday);
      return date > today ? { date, future: true } : { ...dayTotal(days, date), future: false };
    }),
  );
}

export interface PracticeRuns {
  /** Days with practice in a row up to today, or up to yesterday while today has none yet. */
  current: number;
  /** The most days with practice in a row, up to today. */
  longest: number;
}

function practisedDates(days: PracticeDays, today: string): string[] {
  return Object.keys(days)
    .filter((date) => isDateKey(date) && date <= today && entriesOf(days, date).length > 0)
    .sort();
}

export function practiceRuns(days: PracticeDays, today: string): PracticeRuns {
  const dates = practisedDates(days, today);
  let longest = 0;
  let run = 0;
  dates.forEach((date, index) => {
    run = index > 0 && addDays(dates[index - 1], 1) === date ? run + 1 : 1;
    longest = Math.max(longest, run);
  });
  const last = dates.at(-1);
  const current = last === today || last === addDays(today, -1) ? run : 0;
  return { current, longest };
}

export interface PracticeHistory {
  /** No practice recorded up to today. */
  empty: boolean;
  weeks: CalendarDay[][];
  /** The last 30 days, oldest first, ending today. */
  lastDays: DayTotal[];
  /** Per program over the same 30 days. */
  programs: ProgramTotal[];
  runs: PracticeRuns;
}

/** Everything the history screen shows, for the local date `today`. */
export function practiceHistory(days: PracticeDays, today: string): PracticeHistory {
  const from = addDays(today, 1 - HISTORY_DAYS);
  return {
    empty: practisedDates(days, today).length === 0,
    weeks: calendarWeeks(days, today),
    lastDays: dayTotals(days, from, today),
    programs: programTotals(days, from, today),
    runs: practiceRuns(days, today),
  };
}
