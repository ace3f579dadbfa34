// Practice time per user, day and program. A save adds one finished run to the record of its
// (user, date, program); the today slice keeps only the date of the user's latest save.
import { createSlice, type PayloadAction } from '@reduxjs/toolkit';
import type { ProgramKey } from './types';

export interface PracticeCounts {
  wrong: number;
  correct: number;
  /** Only the flashed exercises pass it; a record keeps the one of its first run. */
  isCorrect?: boolean;
}

export interface PracticeRecord extends PracticeCounts {
  /** Minutes practised, two decimals. */
  duration: number;
}

/** Records stored by older versions may be a bare number of minutes. */
export type PracticeEntry = PracticeRecord | number;

export type ProgramPractice = Partial<Record<ProgramKey, PracticeEntry>>;

/** User id -> local date "YYYY-MM-DD" -> program -> practice. */
export type SpentTimeState = Record<string, Record<string, ProgramPractice>>;

export interface PracticeSave {
  userId: string;
  /** Local date "YYYY-MM-DD". */
  date: string;
  programKey: ProgramKey;
  /** Minutes of the run, two decimals. */
  value: number;
  detail: PracticeCounts;
}

/** A save of minutes alone, which keeps the entry in its bare-number form. */
export type PracticeMinutesSave = Omit<PracticeSave, 'detail'>;

/**
 * Rounds to hundredths. Minutes are summed run by run, and binary fractions drift: 25 runs of
 * 1.2 minutes would add up to just under 30 and never reach the green light.
 */
export function roundToHundredths(value: number): number {
  return Math.round(Number((value * 100).toPrecision(15))) / 100;
}

/** The minutes an entry holds: a record's duration, or the bare number itself. */
export function entryMinutes(entry: PracticeEntry): number {
  return typeof entry === 'number' ? entry : entry.duration;
}

/** The entry after one more run; a bare number becomes a full record with the run's counts. */
export function mergePractice(
  entry: PracticeEntry | undefined,
  value: number,
  detail: PracticeCounts,
): PracticeRecord {
  if (entry === undefined) return { ...detail, duration: value };
  if (typeof entry === 'number') return { ...detail, duration: roundToHundredths(entry + value) };
  return {
    ...entry,
    wrong: entry.wrong + detail.wrong,
    correct: entry.correct + detail.correct,
    duration: roundToHundredths(entry.duration + value),
  };
}

function putEntry(
  state: SpentTimeState,
  { userId, date, programKey }: PracticeMinutesSave,
  entry: PracticeEntry,
  keepOtherDates: boolean,
): SpentTimeState {
  const dates = state[userId] ?? {};
  const day = { ...dates[date], [programKey]: entry };
  return { ...state, [userId]: keepOtherDates ? { ...dates, [date]: day } : { [date]: day } };
}

const practiceAt = (state: SpentTimeState, { userId, date, programKey }: PracticeMinutesSave) =>
  state[userId]?.[date]?.[programKey];

const initialState: SpentTimeState = {};

export const todaySpentTimeSlice = createSlice({
  name: 'todaySpentTime',
  initialState,
  reducers: {
    // "save/student today time": the user's other dates go, other users stay as they are.
    saveStudentTodayTime: (state, { payload }: PayloadAction<PracticeSave>) =>
      putEntry(state, payload, mergePractice(practiceAt(state, payload), payload.value, payload.detail), false),
  },
});

// The totals keep every date: the practice history. Their two actions carry the same label as the
// today save; every recorded run is also saved here, the minutes-only save is not used.
export const totalSpentTimeSlice = createSlice({
  name: 'totalSpentTime',
  initialState,
  reducers: {
    saveStudentTotalTime: (state, { payload }: PayloadAction<PracticeSave>) =>
      putEntry(state, payload, mergePractice(practiceAt(state, payload), payload.value, payload.detail), true),
    saveStudentTotalMinutes: (state, { payload }: PayloadAction<PracticeMinutesSave>) => {
      const entry = practiceAt(state, payload);
      const merged =
        typeof entry === 'object'
          ? { ...entry, duration: roundToHundredths(entry.duration + payload.value) }
          : roundToHundredths((entry ?? 0) + payload.value);
      return putEntry(state, payload, merged, true);
    },
  },
});

export const { saveStudentTodayTime } = todaySpentTimeSlice.actions;
export const { saveStudentTotalTime, saveStudentTotalMinutes } = totalSpentTimeSlice.actions;
