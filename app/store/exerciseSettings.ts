// Settings records of the exercises, one slice each. Every action sets one field of one record;
// on a record that is validated, the change also stores the record's first failed rule in
// `error`. Actions whose descriptions repeat ("change/subtraction numberCount" for the
// subtraction and the mixed records) are separate kinds, so each reaches only its own slice.
import { createSlice, type PayloadAction } from '@reduxjs/toolkit';
import { allDigitsSelected } from './digits';
import {
  validateAddition,
  validateAdditionAndSubtraction,
  validateDivision,
  validateSubtraction,
} from './settingsValidators';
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

/** Case reducers for one record, each setting one field to the payload. */
function setterOf<S>() {
  return <K extends keyof S>(field: K) =>
    (state: S, action: PayloadAction<S[K]>) => {
      state[field] = action.payload;
    };
}

/** As `setterOf`, and each change stores the validator's verdict on the changed record. */
function validatedSetterOf<S extends { error: SettingsError }>(validate: (record: S) => SettingsError) {
  return <K extends keyof S>(field: K) =>
    (state: S, action: PayloadAction<S[K]>) => {
      state[field] = action.payload;
      (state as { error: SettingsError }).error = validate(state);
    };
}

const fingerField = setterOf<FingerSettings>();
const additionField = setterOf<AdditionSettings>();
const additionRule = validatedSetterOf<AdditionSettings>(validateAddition);
const subtractionField = setterOf<SubtractionSettings>();
const subtractionRule = validatedSetterOf<SubtractionSettings>(validateSubtraction);
const mixedField = setterOf<AdditionAndSubtractionSettings>();
const mixedRule = validatedSetterOf<AdditionAndSubtractionSettings>(validateAdditionAndSubtraction);
const multiplicationField = setterOf<MultiplicationSettings>();
const divisionField = setterOf<DivisionSettings>();
const divisionRule = validatedSetterOf<DivisionSettings>(validateDivision);
const addition10Field = setterOf<Addition10Settings>();
const calendarField = setterOf<HumanCalendarSettings>();

export const fingerSettingsSlice = createSlice({
  name: 'fingerSettings',
  initialState: fingerDefaults,
  reducers: {
    changeType: fingerField('type'),
    changeProblemCount: fingerField('problemCount'),
    changeSpeed: fingerField('speed'),
  },
});

export const additionSettingsSlice = createSlice({
  name: 'additionSettings',
  initialState: flashSettings(),
  reducers: {
    changeNumberCount: additionRule('numberCount'),
    changeMinDigit: additionRule('minDigit'),
    changeMaxDigit: additionRule('maxDigit'),
    changeAnswerLimit: additionRule('answerLimit'),
    changeNumbers: additionRule('numbers'),
    // No rule reads the speed, so `error` stays as it was.
    changeSpeed: additionField('speed'),
  },
});

export const subtractionSettingsSlice = createSlice({
  name: 'subtractionSettings',
  initialState: flashSettings(),
  reducers: {
    changeNumberCount: subtractionRule('numberCount'),
    changeMinDigit: subtractionRule('minDigit'),
    changeMaxDigit: subtractionRule('maxDigit'),
    changeAnswerLimit: subtractionRule('answerLimit'),
    changeNumbers: subtractionRule('numbers'),
    changeSpeed: subtractionField('speed'),
  },
});

export const additionAndSubtractionSettingsSlice = createSlice({
  name: 'additionAndSubtractionSettings',
  initialState: additionAndSubtractionDefaults,
  reducers: {
    changeNumberCount: mixedRule('numberCount'),
    changeMinDigit: mixedRule('minDigit'),
    changeMaxDigit: mixedRule('maxDigit'),
    changeAnswerLimit: mixedRule('answerLimit'),
    changeAddNumbers: mixedRule('addNumbers'),
    changeSubNumbers: mixedRule('subNumbers'),
    changeSpeed: mixedField('speed'),
  },
});

export const multiplicationSettingsSlice = createSlice({
  name: 'multiplicationSettings',
  initialState: multiplicationDefaults,
  reducers: {
    changeProblemCount: multiplicationField('problemCount'),
    changeMultiplierDigit: multiplicationField('multiplierDigit'),
    changeMultiplierDigit2: multiplicationField('multiplierDigit2'),
    changeSpeed: multiplicationField('speed'),
    changeNumbers: multiplicationField('numbers'),
    changeDirection: multiplicationField('direction'),
  },
});

export const divisionSettingsSlice = createSlice({
  name: 'divisionSettings',
  initialState: divisionDefaults,
  reducers: {
    changeDividerDigit: divisionRule('dividerDigit'),
    changeDividerDigit2: divisionRule('dividerDigit2'),
    changeProblemCount: divisionField('problemCount'),
    changeSpeed: divisionField('speed'),
  },
});

export const addition10SettingsSlice = createSlice({
  name: 'addition10Settings',
  initialState: addition10Defaults,
  reducers: {
    changeDirection: addition10Field('direction'),
    changeProblemCount: addition10Field('problemCount'),
    changeColumn: addition10Field('column'),
    changeDigits: addition10Field('digits'),
    changeNumberCount: addition10Field('numberCount'),
    changeSpeed: addition10Field('speed'),
  },
});

export const humanCalendarSettingsSlice = createSlice({
  name: 'humanCalendarSettings',
  initialState: humanCalendarDefaults,
  reducers: {
    changeProblemCount: calendarField('problemCount'),
    changeFormat: calendarField('format'),
    changeSpeed: calendarField('speed'),
  },
});

export const {
  changeType: changeFingerType,
  changeProblemCount: changeFingerProblemCount,
  changeSpeed: changeFingerSpeed,
} = fingerSettingsSlice.actions;

export const {
  changeNumberCount: changeAdditionNumberCount,
  changeMinDigit: changeAdditionMinDigit,
  changeMaxDigit: changeAdditionMaxDigit,
  changeAnswerLimit: changeAdditionAnswerLimit,
  changeNumbers: changeAdditionNumbers,
  changeSpeed: changeAdditionSpeed,
} = additionSettingsSlice.actions;

export const {
  changeNumberCount: changeSubtractionNumberCount,
  changeMinDigit: changeSubtractionMinDigit,
  changeMaxDigit: changeSubtractionMaxDigit,
  changeAnswerLimit: changeSubtractionAnswerLimit,
  changeNumbers: changeSubtractionNumbers,
  changeSpeed: changeSubtractionSpeed,
} = subtractionSettingsSlice.actions;

export const {
  changeNumberCount: changeAdditionAndSubtractionNumberCount,
  changeMinDigit: changeAdditionAndSubtractionMinDigit,
  changeMaxDigit: changeAdditionAndSubtractionMaxDigit,
  changeAnswerLimit: changeAdditionAndSubtractionAnswerLimit,
  changeAddNumbers,
  changeSubNumbers,
  changeSpeed: changeAdditionAndSubtractionSpeed,
} = additionAndSubtractionSettingsSlice.actions;

export const {
  changeProblemCount: changeMultiplicationProblemCount,
  changeMultiplierDigit: changeMultiplicationMultiplierDigit,
  changeMultiplierDigit2: changeMultiplicationMultiplierDigit2,
  changeSpeed: changeMultiplicationSpeed,
  changeNumbers: changeMultiplicationNumbers,
  changeDirection: changeMultiplicationDirection,
} = multiplicationSettingsSlice.actions;

export const {
  changeDividerDigit: changeDivisionDividerDigit,
  changeDividerDigit2: changeDivisionDividerDigit2,
  changeProblemCount: changeDivisionProblemCount,
  changeSpeed: changeDivisionSpeed,
} = divisionSettingsSlice.actions;

export const {
  changeDirection: changeAddition10Direction,
  changeProblemCount: changeAddition10ProblemCount,
  changeColumn: changeAddition10Column,
  changeDigits: changeAddition10Digits,
  changeNumberCount: changeAddition10NumberCount,
  changeSpeed: changeAddition10Speed,
} = addition10SettingsSlice.actions;

export const {
  changeProblemCount: changeHumanCalendarProblemCount,
  changeFormat: changeHumanCalendarFormat,
  changeSpeed: changeHumanCalendarSpeed,
} = humanCalendarSettingsSlice.actions;
