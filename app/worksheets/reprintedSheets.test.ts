// A sheet code and the settings rows make the same sheet again, today or months later.
import { allDigitsSelected } from '../store';
import { type DirectWorksheetExercise, type DirectWorksheetRows, directWorksheet } from './directWorksheets';
import { generateLiveExam, type LiveExamExercise, type LiveExamRows } from './liveExam';
import { type SheetCode, sheetCodeFromNumber } from './sheetCode';

const CODE = sheetCodeFromNumber(0x1abcde);
const OTHER = sheetCodeFromNumber(0x1abcdf);

const flashRow = { numberCount: 5, minDigit: 1, maxDigit: 5, speed: 1, numbers: allDigitsSelected() };
const rows: DirectWorksheetRows & LiveExamRows = {
  addition10Settings: [{ problemCount: 5, digits: 10, numberCount: 10 }],
  multiplicationSettings: [{ problemCount: 5, multiplierDigit: 4, multiplierDigit2: 4, numbers: allDigitsSelected() }],
  humanCalendarSettings: [{ problemCount: 10, format: 'YYYY-MM-DD' }],
  additionSettings: [flashRow],
  subtractionSettings: [flashRow],
  additionAndSubtractionSettings: [
    { numberCount: 5, minDigit: 1, maxDigit: 5, speed: 1, addNumbers: allDigitsSelected(), subNumbers: allDigitsSelected() },
  ],
};

type Kind = DirectWorksheetExercise | LiveExamExercise;
const DIRECT: readonly Kind[] = ['addition10', 'multiplication', 'humanCalendar'];

/** Everything a sheet prints, as text: problems and answers, or flashed numbers and results. */
function printed(kind: Kind, code: SheetCode, exam = rows): string[] {
  const text = (value: unknown) => JSON.stringify(value, (_, item) => (typeof item === 'bigint' ? `${item}` : item));
  if (DIRECT.includes(kind)) {
    const outcome = directWorksheet(kind as DirectWorksheetExercise, exam, code);
    if (outcome.error) throw new Error(`refused: ${outcome.error}`);
    if (!('problems' in outcome.data)) throw new Error('not a worksheet');
    const { problems, answers } = outcome.data;
    return problems.map((problem, index) => `${text(problem)} ${answers[index]}`);
  }
  return generateLiveExam(kind as LiveExamExercise, exam, code).map((row) => `${text(row.numbers)} ${row.result}`);
}

const KINDS: readonly Kind[] = [...DIRECT, 'addition', 'subtraction', 'additionAndSubtraction'];

describe('the same code and rows make the same sheet', () => {
  test.each(KINDS)('%s: the same problems and answers every time; another code, others', (kind) => {
    const sheet = printed(kind, CODE);
    expect(sheet.length).toBeGreaterThan(0);
    expect(printed(kind, CODE)).toEqual(sheet);
    const other = printed(kind, OTHER);
    expect(other).toHaveLength(sheet.length);
    expect(other.filter((line, index) => line === sheet[index])).toEqual([]);
  });

  test.each([
    { kind: 'multiplication', grown: { ...rows, multiplicationSettings: [...rows.multiplicationSettings, rows.multiplicationSettings[0]] } },
    { kind: 'addition', grown: { ...rows, additionSettings: [flashRow, { ...flashRow, numberCount: 9 }] } },
  ] as const)('$kind: a row added later leaves the rows before it as they were, and draws its own', ({ kind, grown }) => {
    const before = printed(kind, CODE);
    const after = printed(kind, CODE, grown);
    expect(after.slice(0, before.length)).toEqual(before);
    expect(after.slice(before.length).filter((line) => before.includes(line))).toEqual([]);
  });
});

// Pinned sheets: each kind's first problems and answers from one code. A change to a generator or
// to the sheets' random source that fails here would print other problems for every code already
// on paper: such a change must keep the old sheets, not this test's values.
test.each([
  {
    kind: 'addition10',
    first: [
      '["7089265292","7188107301","4693874018","8263996279","9643241652"] 36878484542',
      '["8159712740","2731671193","7371903203","4056083498","6576955660"] 28896326294',
    ],
  },
  { kind: 'multiplication', first: ['{"number1":"7648","number2":"9717"} 74315616', '{"number1":"4687","number2":"1374"} 6439938'] },
  { kind: 'humanCalendar', first: ['"1938-09-13" 2', '"2003-12-25" 4', '"1696-09-11" 2'] },
  { kind: 'addition', first: ['["65","7188","826","81597","7"] 89683'] },
  { kind: 'subtraction', first: ['["96051","-7188","-826","-81597","-7"] 6433'] },
  { kind: 'additionAndSubtraction', first: ['["121025","-7188","-96432","7","-8403"] 9009'] },
] as const)('codes already printed keep their sheets: $kind from 1NF6Y4 (a failure means old codes would print other problems)', ({ kind, first }) => {
  expect(CODE).toBe('1NF6Y4');
  expect(printed(kind, CODE).slice(0, first.length)).toEqual(first);
});
