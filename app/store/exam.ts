// Worksheet settings: one list of rows per exercise, each list starting with one default row.
// The list actions arrive with the worksheet screen; the shape is defined here in full so the
// stored value is complete.
import { createSlice } from '@reduxjs/toolkit';
import { allDigitsSelected } from './digits';
import type { DateFormat } from './exerciseSettings';
import type { DigitSelection } from './types';

export interface AdditionExamRow {
  numberCount: number;
  minDigit: number;
  maxDigit: number;
  speed: number;
  numbers: DigitSelection;
}

export type SubtractionExamRow = AdditionExamRow;

export interface AdditionAndSubtractionExamRow {
  numberCount: number;
  minDigit: number;
  maxDigit: number;
  speed: number;
  subNumbers: DigitSelection;
  addNumbers: DigitSelection;
}

export interface MultiplicationExamRow {
  problemCount: number;
  multiplierDigit: number;
  multiplierDigit2: number;
  numbers: DigitSelection;
}

export interface DivisionExamRow {
  problemCount: number;
  dividerDigit: number;
  dividerDigit2: number;
}

/** Here `numberCount` is the number of problems and `problemCount` the numbers per problem. */
export interface Addition10ExamRow {
  problemCount: number;
  digits: number;
  numberCount: number;
}

export interface HumanCalendarExamRow {
  problemCount: number;
  format: DateFormat;
}

export interface ExamState {
  additionSettings: AdditionExamRow[];
  subtractionSettings: SubtractionExamRow[];
  additionAndSubtractionSettings: AdditionAndSubtractionExamRow[];
  multiplicationSettings: MultiplicationExamRow[];
  divisionSettings: DivisionExamRow[];
  addition10Settings: Addition10ExamRow[];
  humanCalendarSettings: HumanCalendarExamRow[];
}

function flashRow(): AdditionExamRow {
  return { numberCount: 5, minDigit: 1, maxDigit: 5, speed: 1, numbers: allDigitsSelected() };
}

const initialState: ExamState = {
  additionSettings: [flashRow()],
  subtractionSettings: [flashRow()],
  additionAndSubtractionSettings: [
    {
      numberCount: 5,
      minDigit: 1,
      maxDigit: 5,
      speed: 1,
      subNumbers: allDigitsSelected(),
      addNumbers: allDigitsSelected(),
    },
  ],
  multiplicationSettings: [
    { problemCount: 5, multiplierDigit: 4, multiplierDigit2: 4, numbers: allDigitsSelected() },
  ],
  divisionSettings: [{ problemCount: 5, dividerDigit: 4, dividerDigit2: 2 }],
  addition10Settings: [{ problemCount: 5, digits: 10, numberCount: 10 }],
  humanCalendarSettings: [{ problemCount: 10, format: 'YYYY-MM-DD' }],
};

export const examSlice = createSlice({
  name: 'exam',
  initialState,
  reducers: {},
});
