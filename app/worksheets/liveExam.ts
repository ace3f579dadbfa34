// The live exam's rows: the checks before it starts, one flashed sequence per row drawn from the
// exam's sheet code, and the answer sheet of what was flashed.
import {
  generateAddition,
  generateAdditionAndSubtraction,
  generateSubtraction,
  type FlashProblemSet,
} from '../exercises/generators';
import {
  validateAddition,
  validateAdditionAndSubtraction,
  validateSubtraction,
  type AdditionAndSubtractionExamRow,
  type AdditionExamRow,
  type SubtractionExamRow,
} from '../store';
import type { SheetCode } from './sheetCode';
import { sheetRandom } from './sheetRandom';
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

/** One flashed sequence per row, in row order; the same code and rows flash the same numbers. */
export function generateLiveExam(exercise: LiveExamExercise, exam: LiveExamRows, code: SheetCode): FlashedRow[] {
  const random = sheetRandom(code);
  switch (exercise) {
    case 'addition':
      return exam.additionSettings.map((row, index) =>
        flashed(generateAddition({ ...row, answerLimit: null }, random(index))),
      );
    case 'subtraction':
      return exam.subtractionSettings.map((row, index) =>
        flashed(generateSubtraction({ ...row, answerLimit: null }, random(index))),
      );
    case 'additionAndSubtraction':
      return exam.additionAndSubtractionSettings.map((row, index) =>
        flashed(generateAdditionAndSubtraction({ ...row, answerLimit: null }, random(index))),
      );
  }
}

export function answerSheet(rows: readonly FlashedRow[], code: SheetCode): WorksheetData {
  return { kind: 'answerSheet', code, rows };
}
