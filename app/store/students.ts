import { createSlice, type PayloadAction } from '@reduxjs/toolkit';
import type { StudentRecord } from './types';

/** Newest first, at most one record per id. */
export type StudentsState = StudentRecord[];

const initialState: StudentsState = [];

export const studentsSlice = createSlice({
  name: 'students',
  initialState,
  reducers: {
    addStudent: (state, action: PayloadAction<StudentRecord>) => [
      action.payload,
      ...state.filter((student) => student.id !== action.payload.id),
    ],
    removeStudent: (state, action: PayloadAction<string>) =>
      state.filter((student) => student.id !== action.payload),
  },
});

export const { addStudent, removeStudent } = studentsSlice.actions;
