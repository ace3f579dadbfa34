// Settings records of the exercises, one slice each. Their change actions arrive with the
// settings screen; the records are defined here in full so the stored value is complete.
import { createSlice } from '@reduxjs/toolkit';
import { allDigitsSelected } from './digits';
import type { DigitSelection } from './types';

export type AnswerDirection = 'leftToRight' | 'rightToLeft';
export type FingerHands = 'leftHand' | 'twoHand' | 'rightHand';
export type DateFormat = 'YYYY-MM-DD' | 'DD-MM-YYYY';

/** Translation key of the first failed validation rule, or null when the record is valid. */
export type SettingsError = string | null;

export interface AdditionSettings {
  numberCount: number;
  minDigit: number;
  maxDigit: number;
  speed: number;
  /** Highest allowed answer, or null for no limit. */
  answerLimit: number | null;
  numbers: DigitSelection;
  error: SettingsError;
}

export type SubtractionSettings = AdditionSettings;

export interface AdditionAndSubtractionSettings {
  numberCount: number;
  minDigit: number;
  maxDigit: number;
  speed: number;
  answerLimit: number | null;
  addNumbers: DigitSelection;
  subNumbers: DigitSelection;
  error: SettingsError;
}

export interface MultiplicationSettings {
  problemCount: number;
  multiplierDigit: number;
  multiplierDigit2: number;
  /** Seconds per problem; 0 means no limit. */
  speed: number;
  numbers: DigitSelection;
  direction: AnswerDirection;
}

export interface DivisionSettings {
  problemCount: number;
  dividerDigit: number;
  dividerDigit2: number;
  speed: number;
  error: SettingsError;
}

export interface FingerSettings {
  type: FingerHands;
  problemCount: number;
  speed: number;
}

export interface Addition10Settings {
  direction: AnswerDirection;
  problemCount: number;
  column: number;
  digits: number;
  numberCount: number;
  /** Seconds for the whole run; 0 means no limit. */
  speed: number;
}

export interface HumanCalendarSettings {
  problemCount: number;
  format: DateFormat;
  speed: number;
}

function flashSettings(): AdditionSettings {
  return {
    numberCount: 5,
    minDigit: 1,
    maxDigit: 5,
    speed: 1,
    answerLimit: null,
    numbers: allDigitsSelected(),
    error: null,
  };
}

const fingerDefaults: FingerSettings = { type: 'twoHand', problemCount: 5, speed: 0 };

const additionAndSubtractionDefaults: AdditionAndSubtractionSettings = {
  numberCount: 5,
  minDigit: 1,
  maxDigit: 5,
  speed: 1,
  answerLimit: null,
  addNumbers: allDigitsSelected(),
  subNumbers: allDigitsSelected(),
  error: null,
};

const multiplicationDefaults: MultiplicationSettings = {
  problemCount: 5,
  multiplierDigit: 4,
  multiplierDigit2: 4,
  speed: 0,
  numbers: allDigitsSelected(),
  direction: 'rightToLeft',
};

const divisionDefaults: DivisionSettings = {
  problemCount: 5,
  dividerDigit: 4,
  dividerDigit2: 2,
  speed: 0,
  error: null,
};

const addition10Defaults: Addition10Settings = {
  direction: 'rightToLeft',
  problemCount: 5,
  column: 4,
  digits: 10,
  numberCount: 10,
  speed: 0,
};

const humanCalendarDefaults: HumanCalendarSettings = {
  problemCount: 10,
  format: 'YYYY-MM-DD',
  speed: 0,
};

export const fingerSettingsSlice = createSlice({
  name: 'fingerSettings',
  initialState: fingerDefaults,
  reducers: {},
});

export const additionSettingsSlice = createSlice({
  name: 'additionSettings',
  initialState: flashSettings(),
  reducers: {},
});

export const subtractionSettingsSlice = createSlice({
  name: 'subtractionSettings',
  initialState: flashSettings(),
  reducers: {},
});

export const additionAndSubtractionSettingsSlice = createSlice({
  name: 'additionAndSubtractionSettings',
  initialState: additionAndSubtractionDefaults,
  reducers: {},
});

export const multiplicationSettingsSlice = createSlice({
  name: 'multiplicationSettings',
  initialState: multiplicationDefaults,
  reducers: {},
});

export const divisionSettingsSlice = createSlice({
  name: 'divisionSettings',
  initialState: divisionDefaults,
  reducers: {},
});

export const addition10SettingsSlice = createSlice({
  name: 'addition10Settings',
  initialState: addition10Defaults,
  reducers: {},
});

export const humanCalendarSettingsSlice = createSlice({
  name: 'humanCalendarSettings',
  initialState: humanCalendarDefaults,
  reducers: {},
});
