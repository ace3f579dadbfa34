// What each worksheet's settings table shows: the stored list, the action that replaces it, and
// the columns. Column titles are the same fixed texts in every interface language.
import type { UnknownAction } from '@reduxjs/toolkit';
import { FLASH_SPEEDS } from '../../exercises/settings/options';
import {
  changeAddition10Exam,
  changeAdditionAndSubtractionExam,
  changeAdditionExam,
  changeHumanCalendarExam,
  changeMultiplicationExam,
  changeSubtractionExam,
  type DigitSelection,
  type ExamState,
} from '../../store';
import type { DirectWorksheetExercise } from '../directWorksheets';
import type { LiveExamExercise } from '../liveExam';

type KeyOf<Row, Value> = { [K in keyof Row]-?: Row[K] extends Value ? K : never }[keyof Row] & string;

type ColumnOf<Row> =
  | {
      readonly title: string;
      readonly kind: 'number';
      readonly key: KeyOf<Row, number>;
      readonly values: readonly number[];
    }
  | { readonly title: string; readonly kind: 'digits'; readonly key: KeyOf<Row, DigitSelection> };

/** A column of any worksheet: a drop-down of `values`, or the nine digit squares. */
export type Column =
  | { readonly title: string; readonly kind: 'number'; readonly key: string; readonly values: readonly number[] }
  | { readonly title: string; readonly kind: 'digits'; readonly key: string };

/** A settings row as the table handles it; the sheet's columns say what its fields hold. */
export type TableRow = object;

export interface Sheet {
  readonly list: keyof ExamState;
  readonly columns: readonly Column[];
  /** The action that puts `rows` in place of the sheet's list. */
  change(rows: readonly TableRow[]): UnknownAction;
}

/** Checks the columns against the list's rows here, so the table can treat every row alike. */
function sheet<K extends keyof ExamState>(
  list: K,
  change: (rows: ExamState[K]) => UnknownAction,
  columns: readonly ColumnOf<ExamState[K][number]>[],
): Sheet {
  return { list, columns, change: (rows) => change(rows as ExamState[K]) };
}

const range = (from: number, to: number) => Array.from({ length: to - from + 1 }, (_, i) => from + i);

const flashColumns = [
  { title: 'Бага орон', kind: 'number', key: 'minDigit', values: range(1, 5) },
  { title: 'Их орон', kind: 'number', key: 'maxDigit', values: range(1, 5) },
  { title: 'Хурд', kind: 'number', key: 'speed', values: FLASH_SPEEDS },
  { title: 'Үйлдлийн тоо', kind: 'number', key: 'numberCount', values: range(2, 100) },
] as const;

const digits = { title: 'Цифрүүд', kind: 'digits', key: 'numbers' } as const;

export const LIVE_EXAM_SHEETS: Record<LiveExamExercise, Sheet> = {
  addition: sheet('additionSettings', changeAdditionExam, [...flashColumns, digits]),
  subtraction: sheet('subtractionSettings', changeSubtractionExam, [...flashColumns, digits]),
  additionAndSubtraction: sheet('additionAndSubtractionSettings', changeAdditionAndSubtractionExam, [
    ...flashColumns,
    { title: 'Нэмэх цифрүүд', kind: 'digits', key: 'addNumbers' },
    { title: 'Хасах цифрүүд', kind: 'digits', key: 'subNumbers' },
  ]),
};

export const DIRECT_WORKSHEET_SHEETS: Record<DirectWorksheetExercise, Sheet> = {
  // Here `numberCount` is the number of problems and `problemCount` the numbers each one adds.
  addition10: sheet('addition10Settings', changeAddition10Exam, [
    { title: 'Бодлогын тоо', kind: 'number', key: 'numberCount', values: range(1, 100) },
    { title: 'Оронгийн тоо', kind: 'number', key: 'digits', values: range(1, 10) },
    { title: 'Нэмэх тоо', kind: 'number', key: 'problemCount', values: range(2, 10) },
  ]),
  multiplication: sheet('multiplicationSettings', changeMultiplicationExam, [
    { title: 'Бодлогын тоо', kind: 'number', key: 'problemCount', values: range(1, 100) },
    { title: 'Үржигчийн орон', kind: 'number', key: 'multiplierDigit', values: range(1, 8) },
    { title: 'Үржигдэхүүний орон', kind: 'number', key: 'multiplierDigit2', values: range(1, 8) },
    digits,
  ]),
  humanCalendar: sheet('humanCalendarSettings', changeHumanCalendarExam, [
    { title: 'Бодлогын тоо', kind: 'number', key: 'problemCount', values: range(1, 120) },
  ]),
};

export const isLiveExam = (exercise: string | null): exercise is LiveExamExercise =>
  exercise !== null && Object.hasOwn(LIVE_EXAM_SHEETS, exercise);

export const isDirectWorksheet = (exercise: string | null): exercise is DirectWorksheetExercise =>
  exercise !== null && Object.hasOwn(DIRECT_WORKSHEET_SHEETS, exercise);
