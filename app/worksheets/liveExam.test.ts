import {
  allDigitsSelected,
  type AdditionAndSubtractionExamRow,
  type AdditionExamRow,
  type DigitSelection,
} from '../store';
import { answerSheet, generateLiveExam, liveExamError, type LiveExamRows } from './liveExam';
import { sheetCodeFromNumber } from './sheetCode';

const none: DigitSelection = allDigitsSelected().map((entry) => ({ ...entry, selected: false }));

const flashRow = (overrides: Partial<AdditionExamRow> = {}): AdditionExamRow => ({
  numberCount: 5,
  minDigit: 1,
  maxDigit: 5,
  speed: 1,
  numbers: allDigitsSelected(),
  ...overrides,
});

const mixedRow = (
  overrides: Partial<AdditionAndSubtractionExamRow> = {},
): AdditionAndSubtractionExamRow => ({
  numberCount: 5,
  minDigit: 1,
  maxDigit: 5,
  speed: 1,
  addNumbers: allDigitsSelected(),
  subNumbers: allDigitsSelected(),
  ...overrides,
});

const exam = (rows: Partial<LiveExamRows>): LiveExamRows => ({
  additionSettings: [flashRow()],
  subtractionSettings: [flashRow()],
  additionAndSubtractionSettings: [mixedRow()],
  ...rows,
});

describe('checks before a live exam', () => {
  test.each([
    { exercise: 'addition', rows: {}, expected: null },
    {
      exercise: 'addition',
      rows: { additionSettings: [flashRow(), flashRow({ numbers: none })] },
      expected: 'error.numbers',
    },
    // Rows are checked in order; the first row's fault is the one shown.
    {
      exercise: 'subtraction',
      rows: {
        subtractionSettings: [flashRow({ minDigit: 4, maxDigit: 2 }), flashRow({ numbers: none })],
      },
      expected: 'error.minMaxDigit',
    },
    {
      exercise: 'additionAndSubtraction',
      rows: { additionAndSubtractionSettings: [mixedRow({ minDigit: 3, maxDigit: 2 })] },
      expected: 'error.minMaxDigit',
    },
    {
      exercise: 'additionAndSubtraction',
      rows: { additionAndSubtractionSettings: [mixedRow({ subNumbers: none })] },
      expected: 'error.numbers',
    },
    // The rows of another exercise are not looked at.
    {
      exercise: 'addition',
      rows: { subtractionSettings: [flashRow({ numbers: none })] },
      expected: null,
    },
  ] as const)('$exercise: $expected', ({ exercise, rows, expected }) => {
    expect(liveExamError(exercise, exam(rows))).toBe(expected);
  });

  test('a live exam has no answer limit, whatever a row carries', () => {
    const limited = { ...flashRow({ numberCount: 100, minDigit: 5 }), answerLimit: 10 };
    expect(liveExamError('addition', exam({ additionSettings: [limited] }))).toBeNull();
  });
});

describe('live exam sequences and the answer sheet', () => {
  test.each([
    {
      exercise: 'addition',
      rows: { additionSettings: [flashRow({ numberCount: 3 }), flashRow({ numberCount: 7 })] },
    },
    {
      exercise: 'subtraction',
      rows: { subtractionSettings: [flashRow({ numberCount: 4 }), flashRow({ numberCount: 2 })] },
    },
    {
      exercise: 'additionAndSubtraction',
      rows: {
        additionAndSubtractionSettings: [
          mixedRow({ numberCount: 6 }),
          mixedRow({ numberCount: 9 }),
        ],
      },
    },
  ] as const)('$exercise: one sequence per row, in row order, giving its result', (example) => {
    const settings = exam(example.rows);
    const rows = {
      addition: settings.additionSettings,
      subtraction: settings.subtractionSettings,
      additionAndSubtraction: settings.additionAndSubtractionSettings,
    }[example.exercise];
    const code = sheetCodeFromNumber(7);
    const flashed = generateLiveExam(example.exercise, settings, code);
    expect(flashed.map((row) => row.numbers.length)).toEqual(rows.map((row) => row.numberCount));
    for (const { numbers, result } of flashed) {
      expect(numbers.reduce((a, b) => a + b, 0n)).toBe(result);
      expect(numbers[0] > 0n).toBe(true);
      const later = numbers.slice(1);
      if (example.exercise === 'addition') expect(later.every((n) => n > 0n)).toBe(true);
      if (example.exercise === 'subtraction') expect(later.every((n) => n < 0n)).toBe(true);
    }
    expect(answerSheet(flashed, code)).toEqual({ kind: 'answerSheet', code, rows: flashed });
  });
});
