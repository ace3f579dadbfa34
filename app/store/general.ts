import { createSlice, type PayloadAction } from '@reduxjs/toolkit';
import { writeStorageItem } from './directStorage';
import { STORAGE_KEYS } from './storageKeys';
import type { ExerciseKey, LanguageCode, Mode, ProgramEntry } from './types';

export interface GeneralState {
  exercise: ExerciseKey | null;
  program: ProgramEntry | null;
  sound: boolean;
  language: LanguageCode;
  mode: Mode;
}

const initialState: GeneralState = {
  exercise: null,
  program: null,
  sound: true,
  language: 'mn-mn',
  mode: 'student',
};

export const generalSlice = createSlice({
  name: 'general',
  initialState,
  reducers: {
    changeExercise(state, action: PayloadAction<ExerciseKey>) {
      state.exercise = action.payload;
    },
    changeProgram(state, action: PayloadAction<ProgramEntry>) {
      state.program = action.payload;
    },
    // Any payload is ignored: the switch is always inverted.
    changeSound(state) {
      state.sound = !state.sound;
    },
    // The translation layer reads this key once at start, before the store is restored.
    changeLanguage(state, action: PayloadAction<LanguageCode>) {
      writeStorageItem(STORAGE_KEYS.language, action.payload);
      state.language = action.payload;
    },
    changeMode(state, action: PayloadAction<Mode>) {
      state.mode = action.payload;
    },
  },
});

export const { changeExercise, changeProgram, changeSound, changeLanguage, changeMode } =
  generalSlice.actions;
