import { isoWeekday, type NumberPair } from '../exercises/generators';
import { allDigitsSelected, type DigitSelection, type MultiplicationExamRow } from '../store';
import {
  directWorksheet,
  type DirectWorksheetExercise,
  type DirectWorksheetRows,
} from './directWorksheets';
import { sheetCodeFromNumber } from './sheetCode';
import type { WorksheetData } from './worksheetData';

function onlyDigits(...chosen: number[]): DigitSelection {
  return allDigitsSelected().map((entry) => ({ ...entry, selected: chosen.includes(entry.value) }));
}

const defaults: DirectWorksheetRows = {
  addition10Settings: [{ problemCount: 5, digits: 10, numberCount: 10 }],
  multiplicationSettings: [
    { problemCount: 5, multiplierDigit: 4, multiplierDigit2: 4, numbers: allDigitsSelected() },
  ],
  humanCalendarSettings: [{ problemCount: 10, format: 'YYYY-MM-DD' }],
};

const CODE = sheetCodeFromNumber(1);

/** The worksheet made from the default rows with `rows` in place; fails when refused. */
function worksheet<Kind extends DirectWorksheetExercise>(
  kind: Kind,
  rows: Partial<DirectWorksheetRows> = {},
): Extract<WorksheetData, { kind: Kind }> {
  const outcome = directWorksheet(kind, { ...defaults, ...rows }, CODE);
  if (outcome.error) throw new Error(`refused: ${outcome.error}`);
  if (outcome.data.kind !== kind) throw new Error(`made a ${outcome.data.kind} worksheet`);
  return outcome.data as Extract<WorksheetData, { kind: Kind }>;
}

const digitCount = (value: bigint) => value.toString().length;
const repeat = <T>(count: number, value: T): T[] => Array(count).fill(value);

describe('ten-digit addition worksheet', () => {
  // In these rows numberCount is the number of problems and problemCount the numbers per problem.
  test.each([
    {
      name: 'the default row: 10 problems of 5 ten-digit numbers',
      rows: defaults.addition10Settings,
      shapes: repeat(10, { numbers: 5, digits: 10 }),
    },
    {
      name: 'two rows, in row order',
      rows: [
        { problemCount: 4, digits: 2, numberCount: 3 },
        { problemCount: 2, digits: 7, numberCount: 2 },
      ],
      shapes: [...repeat(3, { numbers: 4, digits: 2 }), ...repeat(2, { numbers: 2, digits: 7 })],
    },
  ])('$name', ({ rows, shapes }) => {
    const data = worksheet('addition10', { addition10Settings: rows });
    const shapeOf = (numbers: readonly bigint[]) => ({
      numbers: numbers.length,
      digits: digitCount(numbers[0]),
    });
    expect(data.problems.map(shapeOf)).toEqual(shapes);
    for (const numbers of data.problems) expect(new Set(numbers.map(digitCount)).size).toBe(1);
    const sums = data.problems.map((numbers) => numbers.reduce((a, b) => a + b, 0n));
    expect(data.answers).toEqual(sums);
  });
});

describe('multiplication worksheet', () => {
  const row = (problemCount: number, first: number, second: number): MultiplicationExamRow => ({
    problemCount,
    multiplierDigit: first,
    multiplierDigit2: second,
    numbers: allDigitsSelected(),
  });
  const factorDigits = ({ number1, number2 }: NumberPair) => [
    digitCount(number1),
    digitCount(number2),
  ];

  test('rows of 5 and 7 problems give 12, the first row first, with exact products', () => {
    const data = worksheet('multiplication', {
      multiplicationSettings: [row(5, 4, 2), row(7, 1, 3)],
    });
    expect(data.problems.map(factorDigits)).toEqual([...repeat(5, [4, 2]), ...repeat(7, [1, 3])]);
    expect(data.answers).toEqual(data.problems.map(({ number1, number2 }) => number1 * number2));
  });

  test('eight digits by eight keep the product exact', () => {
    const data = worksheet('multiplication', { multiplicationSettings: [row(3, 8, 8)] });
    for (const [index, { number1, number2 }] of data.problems.entries()) {
      expect(data.answers[index]).toBe(number1 * number2);
      expect(digitCount(data.answers[index])).toBeGreaterThanOrEqual(15);
    }
  });

  test('factors use only the selected digits (zeros aside)', () => {
    const data = worksheet('multiplication', {
      multiplicationSettings: [{ ...row(20, 3, 3), numbers: onlyDigits(2, 7) }],
    });
    const digits = data.problems.flatMap(({ number1, number2 }) => [...`${number1}${number2}`]);
    expect(digits.filter((digit) => !'027'.includes(digit))).toEqual([]);
    expect(digits).toContain('2');
    expect(digits).toContain('7');
  });

  test.each([
    { name: 'the only row', rows: [{ ...row(5, 2, 2), numbers: onlyDigits() }] },
    { name: 'a later row', rows: [row(5, 2, 2), { ...row(5, 2, 2), numbers: onlyDigits() }] },
  ])('a row without a selected digit refuses the sheet: $name', ({ rows }) => {
    const exam = { ...defaults, multiplicationSettings: rows };
    expect(directWorksheet('multiplication', exam, CODE)).toEqual({ error: 'error.numbers' });
  });
});

describe('human calendar worksheet', () => {
  test('only the first row counts: rows of 10 and 20 give 10 dates with their weekdays', () => {
    const data = worksheet('humanCalendar', {
      humanCalendarSettings: [
        { problemCount: 10, format: 'YYYY-MM-DD' },
        { problemCount: 20, format: 'YYYY-MM-DD' },
      ],
    });
    expect(data.problems).toHaveLength(10);
    for (const [index, date] of data.problems.entries()) {
      expect(date).toMatch(/^\d{4}-\d{2}-\d{2}$/);
      const [year, month, day] = date.split('-').map(Number);
      expect(data.answers[index]).toBe(BigInt(isoWeekday(year, month, day)));
    }
  });
});
