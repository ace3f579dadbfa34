// Practice time per user, day and program. The save actions arrive with the run's results page;
// the shape and defaults are defined here so the stored value is complete.
import { createSlice } from '@reduxjs/toolkit';
import type { ProgramKey } from './types';

export interface PracticeRecord {
  /** Minutes practised. */
  duration: number;
  wrong: number;
  correct: number;
  /** Kept from the first run of a flashed exercise. */
  isCorrect?: boolean;
}

/** Records stored by older versions may be a bare number of minutes. */
export type PracticeEntry = PracticeRecord | number;

/** User id -> local date "YYYY-MM-DD" -> program -> practice. */
export type SpentTimeState = Record<
  string,
  Record<string, Partial<Record<ProgramKey, PracticeEntry>>>
>;

const initialState: SpentTimeState = {};

export const todaySpentTimeSlice = createSlice({
  name: 'todaySpentTime',
  initialState,
  reducers: {},
});

export const totalSpentTimeSlice = createSlice({
  name: 'totalSpentTime',
  initialState,
  reducers: {},
});
