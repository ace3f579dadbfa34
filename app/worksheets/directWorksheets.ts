// Worksheets printed straight from the settings rows: ten-digit addition, multiplication and the
// human calendar. Every draw comes from the sheet's code, row by row, so the code and the rows
// make the sheet again.
import { generateAddition10, generateHumanCalendar, generateMultiplication } from '../exercises/generators';
import {
  validateMultiplication,
  type Addition10ExamRow,
  type HumanCalendarExamRow,
  type MultiplicationExamRow,
} from '../store';
import type { SheetCode } from './sheetCode';
import { sheetRandom } from './sheetRandom';
import type { WorksheetData } from './worksheetData';

export type DirectWorksheetExercise = 'addition10' | 'multiplication' | 'humanCalendar';

export type WorksheetCheckKey = NonNullable<ReturnType<typeof validateMultiplication>>;

/** The worksheet, or the translation key of why it cannot be made. */
export type DirectWorksheetOutcome =
  | { readonly data: WorksheetData; readonly error?: undefined }
  | { readonly error: WorksheetCheckKey };

export interface DirectWorksheetRows {
  readonly addition10Settings: readonly Addition10ExamRow[];
  readonly multiplicationSettings: readonly MultiplicationExamRow[];
  readonly humanCalendarSettings: readonly HumanCalendarExamRow[];
}

/** A row's `numberCount` is its number of problems and `problemCount` the numbers per problem. */
function addition10Worksheet(rows: readonly Addition10ExamRow[], code: SheetCode): WorksheetData {
  const random = sheetRandom(code);
  const sets = rows.map((row, index) =>
    generateAddition10(
      { problemCount: row.numberCount, numberCount: row.problemCount, digits: row.digits },
      random(index),
    ),
  );
  return {
    kind: 'addition10',
    code,
    problems: sets.flatMap((set) => set.problems),
    answers: sets.flatMap((set) => set.correctAnswers),
  };
}

/** Rows in order; a row without a selected digit has nothing to draw from and refuses the sheet. */
function multiplicationWorksheet(rows: readonly MultiplicationExamRow[], code: SheetCode): DirectWorksheetOutcome {
  for (const row of rows) {
    const error = validateMultiplication(row);
    if (error) return { error };
  }
  const random = sheetRandom(code);
  const sets = rows.map((row, index) => generateMultiplication(row, random(index)));
  return {
    data: {
      kind: 'multiplication',
      code,
      problems: sets.flatMap((set) => set.problems),
      answers: sets.flatMap((set) => set.correctAnswers),
    },
  };
}

/** Only the first row counts; further rows add no problems. */
function humanCalendarWorksheet(rows: readonly HumanCalendarExamRow[], code: SheetCode): WorksheetData {
  const set = generateHumanCalendar({ problemCount: rows[0]?.problemCount ?? 0 }, sheetRandom(code)(0));
  return { kind: 'humanCalendar', code, problems: set.problems, answers: set.correctAnswers };
}

/** The sheet that `code` and the rows make: the same every time. */
export function directWorksheet(
  exercise: DirectWorksheetExercise,
  exam: DirectWorksheetRows,
  code: SheetCode,
): DirectWorksheetOutcome {
  switch (exercise) {
    case 'addition10':
      return { data: addition10Worksheet(exam.addition10Settings, code) };
    case 'multiplication':
      return multiplicationWorksheet(exam.multiplicationSettings, code);
    case 'humanCalendar':
      return { data: humanCalendarWorksheet(exam.humanCalendarSettings, code) };
  }
}
