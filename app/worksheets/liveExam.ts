// The live exam's rows: the checks before it starts, one flashed sequence per row, and the
// answer sheet of what was flashed.
import {
  generateAddition,
  generateAdditionAndSubtraction,
  generateSubtraction,
  type FlashProblemSet,
  type RandomSource,
} from '../exercises/generators';
import {
  validateAddition,
  validateAdditionAndSubtraction,
  validateSubtraction,
  type AdditionAndSubtractionExamRow,
  type AdditionExamRow,
  type SubtractionExamRow,
} from '../store';
import type { FlashedRow, WorksheetData } from './worksheetData';

export type LiveExamExercise = 'addition' | 'subtraction' | 'additionAndSubtraction';

export type LiveExamCheckKey = NonNullable<ReturnType<typeof validateAdditionAndSubtraction>>;

export interface LiveExamRows {
  readonly additionSettings: readonly AdditionExamRow[];
  readonly subtractionSettings: readonly SubtractionExamRow[];
  readonly additionAndSubtractionSettings: readonly AdditionAndSubtractionExamRow[];
}

/** The first failed check over the rows in order; a live exam has no answer limit. */
export function liveExamError(
  exercise: LiveExamExercise,
  exam: LiveExamRows,
): LiveExamCheckKey | null {
  const errors = (() => {
    switch (exercise) {
      case 'addition':
        return exam.additionSettings.map((row) => validateAddition({ ...row, answerLimit: null }));
      case 'subtraction':
        return exam.subtractionSettings.map((row) => validateSubtraction(row));
      case 'additionAndSubtraction':
        return exam.additionAndSubtractionSettings.map((row) =>
          validateAdditionAndSubtraction(row),
        );
    }
  })();
  return errors.find((error) => error !== null) ?? null;
}

function flashed({ problems, correctAnswers }: FlashProblemSet): FlashedRow {
  return { numbers: problems, result: correctAnswers };
}

/** One flashed sequence per row, in row order. */
export function generateLiveExam(
  exercise: LiveExamExercise,
  exam: LiveExamRows,
  random: RandomSource = Math.random,
): FlashedRow[] {
  switch (exercise) {
    case 'addition':
      return exam.additionSettings.map((row) =>
        flashed(generateAddition({ ...row, answerLimit: null }, random)),
      );
    case 'subtraction':
      return exam.subtractionSettings.map((row) =>
        flashed(generateSubtraction({ ...row, answerLimit: null }, random)),
      );
    case 'additionAndSubtraction':
      return exam.additionAndSubtractionSettings.map((row) =>
        flashed(generateAdditionAndSubtraction({ ...row, answerLimit: null }, random)),
      );
  }
}

export function answerSheet(rows: readonly FlashedRow[]): WorksheetData {
  return { kind: 'answerSheet', rows };
}
