// Worksheets printed straight from the settings rows: ten-digit addition, multiplication and the
// human calendar.
import {
  generateAddition10,
  generateHumanCalendar,
  generateMultiplication,
  type RandomSource,
} from '../exercises/generators';
import {
  validateMultiplication,
  type Addition10ExamRow,
  type HumanCalendarExamRow,
  type MultiplicationExamRow,
} from '../store';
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
function addition10Worksheet(
  rows: readonly Addition10ExamRow[],
  random: RandomSource = Math.random,
): WorksheetData {
  const sets = rows.map((row) =>
    generateAddition10(
      { problemCount: row.numberCount, numberCount: row.problemCount, digits: row.digits },
      random,
    ),
  );
  return {
    kind: 'addition10',
    problems: sets.flatMap((set) => set.problems),
    answers: sets.flatMap((set) => set.correctAnswers),
  };
}

/** Rows in order; a row without a selected digit has nothing to draw from and refuses the sheet. */
function multiplicationWorksheet(
  rows: readonly MultiplicationExamRow[],
  random: RandomSource = Math.random,
): DirectWorksheetOutcome {
  for (const row of rows) {
    const error = validateMultiplication(row);
    if (error) return { error };
  }
  const sets = rows.map((row) => generateMultiplication(row, random));
  return {
    data: {
      kind: 'multiplication',
      problems: sets.flatMap((set) => set.problems),
      answers: sets.flatMap((set) => set.correctAnswers),
    },
  };
}

/** Only the first row counts; further rows add no problems. */
function humanCalendarWorksheet(
  rows: readonly HumanCalendarExamRow[],
  random: RandomSource = Math.random,
): WorksheetData {
  const set = generateHumanCalendar({ problemCount: rows[0]?.problemCount ?? 0 }, random);
  return { kind: 'humanCalendar', problems: set.problems, answers: set.correctAnswers };
}

export function directWorksheet(
  exercise: DirectWorksheetExercise,
  exam: DirectWorksheetRows,
  random: RandomSource = Math.random,
): DirectWorksheetOutcome {
  switch (exercise) {
    case 'addition10':
      return { data: addition10Worksheet(exam.addition10Settings, random) };
    case 'multiplication':
      return multiplicationWorksheet(exam.multiplicationSettings, random);
    case 'humanCalendar':
      return { data: humanCalendarWorksheet(exam.humanCalendarSettings, random) };
  }
}
