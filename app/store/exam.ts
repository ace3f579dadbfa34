// Worksheet settings: one list of rows per exercise, each list starting with one default row.
// Every action replaces one whole list with the list it carries.
import { createSlice, type PayloadAction } from '@reduxjs/toolkit';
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

/** A case reducer that puts the carried list in place of one list. */
function listOf<K extends keyof ExamState>(list: K) {
  return (state: ExamState, action: PayloadAction<ExamState[K]>) => {
    state[list] = action.payload;
  };
}

export const examSlice = createSlice({
  name: 'exam',
  initialState,
  reducers: {
    changeAdditionExam: listOf('additionSettings'),
    changeSubtractionExam: listOf('subtractionSettings'),
    changeAdditionAndSubtractionExam: listOf('additionAndSubtractionSettings'),
    changeMultiplicationExam: listOf('multiplicationSettings'),
    // No screen offers a division worksheet; the action completes the set.
    changeDivisionExam: listOf('divisionSettings'),
    changeAddition10Exam: listOf('addition10Settings'),
    changeHumanCalendarExam: listOf('humanCalendarSettings'),
  },
});

export const {
  changeAdditionExam,
  changeSubtractionExam,
  changeAdditionAndSubtractionExam,
  changeMultiplicationExam,
  changeDivisionExam,
  changeAddition10Exam,
  changeHumanCalendarExam,
} = examSlice.actions;
