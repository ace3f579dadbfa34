// @vitest-environment node
// The pages as laid out, read from the drawing calls on a recording canvas: no PDF is written.
// Measures are checked in centimetres as printed on the sheet.
import { allDigitsSelected } from '../../store';
import { examSlice } from '../../store/exam';
import { directWorksheet, type DirectWorksheetExercise, type DirectWorksheetRows } from '../directWorksheets';
import { answerSheet, generateLiveExam } from '../liveExam';
import { sheetCodeFromNumber } from '../sheetCode';
import type { WorksheetData } from '../worksheetData';
import { cm } from './geometry';
import type { Rect } from './pageCanvas';
import { CODE_LABEL, type DrawnPage, type DrawnText, layOut, lineOf } from './recordingCanvas';

const range = (from: number, to: number) =>
  Array.from({ length: to - from + 1 }, (_, index) => from + index);
const isLabel = (text: DrawnText) => /^\d+\)$/.test(text.text);
const isAnswerPage = (page: DrawnPage) => page.texts.some((text) => text.text.endsWith(' - Хариу'));
const labelNumber = (text: DrawnText) => Number.parseInt(text.text, 10);
/** Points compared to a hundredth of a point. */
const near = (points: number) => expect.closeTo(points, 2);
const nearRect = ({ x, y, width, height }: Rect) => ({
  x: near(x),
  y: near(y),
  width: near(width),
  height: near(height),
});

const PRINTED_TITLES = {
  addition10: ['10 оронтой тоо', '10 оронтой тоо - Хариу'],
  multiplication: ['Үржих', 'Үржих - Хариу'],
  humanCalendar: ['Хүн хуанли', 'Хүн хуанли - Хариу'],
} as const;

// Worksheets made from settings rows as the screen makes them, from one sheet code.
const CODE = sheetCodeFromNumber(7);
const CODE_LINE = `${CODE_LABEL}: ${CODE}`;
const rows: DirectWorksheetRows = {
  addition10Settings: [
    { problemCount: 3, digits: 10, numberCount: 7 },
    { problemCount: 4, digits: 6, numberCount: 6 },
  ],
  multiplicationSettings: [
    { problemCount: 20, multiplierDigit: 3, multiplierDigit2: 2, numbers: allDigitsSelected() },
    { problemCount: 8, multiplierDigit: 2, multiplierDigit2: 1, numbers: allDigitsSelected() },
  ],
  humanCalendarSettings: [{ problemCount: 60, format: 'YYYY-MM-DD' }],
};

function made(kind: DirectWorksheetExercise | 'answerSheet'): WorksheetData {
  if (kind === 'answerSheet') {
    const mixed = examSlice.getInitialState().additionAndSubtractionSettings[0];
    const exam = { ...examSlice.getInitialState(), additionAndSubtractionSettings: [mixed, mixed, mixed] };
    return answerSheet(generateLiveExam('additionAndSubtraction', exam, CODE), CODE);
  }
  const outcome = directWorksheet(kind, rows, CODE);
  if (outcome.error) throw new Error(`refused: ${outcome.error}`);
  return outcome.data;
}

describe('header row', () => {
  const [addition10, addition10Answers] = PRINTED_TITLES.addition10;
  const [multiplication, multiplicationAnswers] = PRINTED_TITLES.multiplication;
  const [calendar, calendarAnswers] = PRINTED_TITLES.humanCalendar;
  test.each([
    { kind: 'addition10', titles: [addition10, addition10, addition10Answers] },
    { kind: 'multiplication', titles: [multiplication, multiplication, multiplicationAnswers] },
    { kind: 'humanCalendar', titles: [calendar, calendarAnswers] },
  ] as const)(
    '$kind: logo at the left, 1.5 cm high; title in "Medium" 14 at the right, centred against it',
    ({ kind, titles }) => {
      const pages = layOut(made(kind));
      expect(pages).toHaveLength(titles.length);
      pages.forEach((page, index) => {
        expect(page.logos).toEqual([{ x: near(cm(1)), top: near(cm(1.5)), height: near(cm(1.5)) }]);
        const title = page.texts.filter((text) => text.text === titles[index]);
        expect(title).toEqual([
          expect.objectContaining({ face: 'Medium', size: 14, right: near(cm(20)), middle: near(cm(2.25)) }),
        ]);
      });
    },
  );

  test('the answer sheet has none', () => {
    const [page] = layOut(made('answerSheet'));
    expect(page.logos).toEqual([]);
    expect(page.texts.filter((text) => text.face === 'Medium')).toEqual([]);
  });

  test('the sheet code in "Regular" 9 at the right: on the header row\'s bottom, or above the answer sheet\'s rows', () => {
    const codeLine = (page: DrawnPage) => page.texts.filter((text) => text.text === CODE_LINE);
    const below = (bottom: number) => [
      expect.objectContaining({ face: 'Regular', size: 9, right: near(cm(20)), middle: near(bottom - lineOf(9) / 2) }),
    ];
    for (const page of layOut(made('multiplication'))) expect(codeLine(page)).toEqual(below(cm(3)));
    expect(codeLine(layOut(made('answerSheet'))[0])).toEqual(below(cm(1.2)));
  });
});

test('a problem block ends in a black rule and a 0.5 cm "#ccc" box across the indented width', () => {
  const [page] = layOut({
    kind: 'multiplication',
    code: CODE,
    problems: [{ number1: 4321n, number2: 98n }],
    answers: [423458n],
  });
  const bottomNumber = page.texts.find((text) => text.text === '98')!;
  const ruleTop = bottomNumber.middle + lineOf(10) / 2;
  // Block at the margin, indented 1 cm, 6 cm wide.
  const across = { x: cm(2), width: cm(5) };
  expect(page.fills).toEqual([
    { colour: '#000', rects: [nearRect({ ...across, y: ruleTop, height: cm(0.0125) })] },
    { colour: '#ccc', rects: [nearRect({ ...across, y: ruleTop + cm(0.0125), height: cm(0.5) })] },
  ]);
});

test('answer sheet rows stand 0.5 cm apart, long ones wrapped, each number centred on its sum', () => {
  const short = { numbers: [12n, 7n, -5n], result: 14n };
  const terms = range(1, 100).map((k) => BigInt(k % 2 ? 10000 + k : -(100 + k)));
  const long = { numbers: terms, result: terms.reduce((a, b) => a + b, 0n) };
  const [page] = layOut({ kind: 'answerSheet', code: CODE, rows: [short, long, short] });
  // Drawn row by row after the code: the number, then the lines of its sum.
  const drawnRows: { label: DrawnText; lines: DrawnText[] }[] = [];
  for (const text of page.texts.filter((drawn) => drawn.text !== CODE_LINE)) {
    if (isLabel(text)) drawnRows.push({ label: text, lines: [] });
    else drawnRows[drawnRows.length - 1].lines.push(text);
  }
  expect(drawnRows.map(({ lines }) => lines.length > 1)).toEqual([false, true, false]);
  const spans = drawnRows.map(({ label, lines }) => {
    const top = lines[0].middle - lineOf(10) / 2;
    const bottom = lines[lines.length - 1].middle + lineOf(10) / 2;
    expect(label.middle).toBeCloseTo((top + bottom) / 2, 2);
    return { top, bottom };
  });
  expect(spans[0].top).toBeCloseTo(cm(1.5), 2);
  expect(spans[1].top - spans[0].bottom).toBeCloseTo(cm(0.5), 2);
  expect(spans[2].top - spans[1].bottom).toBeCloseTo(cm(0.5), 2);
});

test('calendar tables: columns 1.5, 3 and 1.5 cm, rows 0.48 cm, tables 0.5 cm apart', () => {
  const [page] = layOut(made('humanCalendar'));
  const tableLefts = [cm(1), cm(7.5)];
  const columns = (left: number) => [
    { x: left, width: cm(1.5) },
    { x: left + cm(1.5), width: cm(3) },
    { x: left + cm(4.5), width: cm(1.5) },
  ];
  const headerTop = cm(4);
  const row = (left: number, index: number) =>
    columns(left).map((column) => nearRect({ ...column, y: headerTop + index * cm(0.48), height: cm(0.48) }));

  expect(page.fills).toEqual(tableLefts.map((left) => ({ colour: '#bbb', rects: row(left, 0) })));
  const borders = page.strokes.flatMap(({ lines }) =>
    lines.filter(([x1, , x2]) => x1 === x2).map(([x]) => x),
  );
  expect(borders).toEqual(tableLefts.flatMap((left) => [0, 1.5, 4.5, 6].map((x) => near(left + cm(x)))));
  expect(page.strokes.map(({ width }) => width)).toEqual(tableLefts.map(() => near(cm(0.0125))));
  // Every body row's three cells; the problem page leaves the answer column empty.
  const cells = page.texts.filter((text) => /^\d+$|^\d{4}-/.test(text.text)).map((text) => text.cell);
  const expected = [
    ...range(1, 50).flatMap((index) => row(tableLefts[0], index).slice(0, 2)),
    ...range(1, 10).flatMap((index) => row(tableLefts[1], index).slice(0, 2)),
  ];
  expect(cells).toEqual(expected);
});

describe('pages and continuous numbering', () => {
  const addition10 = (count: number): WorksheetData => {
    const problems = range(1, count).map((n) => range(1, 10).map((k) => BigInt(1e9 * k + n)));
    const answers = problems.map((numbers) => numbers.reduce((a, b) => a + b));
    return { kind: 'addition10', code: CODE, problems, answers };
  };
  const problemTitle = PRINTED_TITLES.addition10[0];
  const answerTitle = PRINTED_TITLES.addition10[1];

  test.each([
    {
      count: 54,
      pages: [
        ...[1, 13, 25, 37].map((first) => ({ title: problemTitle, numbers: range(first, first + 11) })),
        { title: problemTitle, numbers: range(49, 54) },
        { title: answerTitle, numbers: range(1, 54) },
      ],
    },
    {
      count: 55,
      pages: [
        ...[1, 13, 25, 37].map((first) => ({ title: problemTitle, numbers: range(first, first + 11) })),
        { title: problemTitle, numbers: range(49, 55) },
        { title: answerTitle, numbers: range(1, 54) },
        { title: answerTitle, numbers: [55] },
      ],
    },
  ])('$count ten-digit problems of ten numbers each', ({ count, pages }) => {
    const drawn = layOut(addition10(count));
    expect(
      drawn.map((page) => ({
        title: page.texts.find((text) => text.face === 'Medium')?.text,
        numbers: page.texts.filter(isLabel).map(labelNumber),
      })),
    ).toEqual(pages);
  });
});

/** What a page sequence prints: each problem's texts and each answer, by their printed number. */
interface Printed {
  readonly problems: Map<number, string[]>;
  readonly answers: Map<number, string>;
}

/** The block under label N (same column, below it, above the next label) holds problem N's numbers. */
function readArithmetic(pages: DrawnPage[]): Printed {
  const printed: Printed = { problems: new Map(), answers: new Map() };
  for (const page of pages) {
    const labels = page.texts.filter(isLabel);
    const others = page.texts.filter((text) => !isLabel(text) && text.face === 'Regular');
    for (const label of labels) {
      const column = (text: DrawnText) => text.x >= label.x && text.x < label.x + cm(6.5);
      if (isAnswerPage(page)) {
        const [answer, ...more] = others.filter((text) => column(text) && text.middle === label.middle);
        expect(more).toEqual([]);
        printed.answers.set(labelNumber(label), answer.text);
      } else {
        const below = labels.filter((other) => other.x === label.x && other.middle > label.middle);
        const nextTop = Math.min(...below.map((other) => other.middle));
        const inBlock = (text: DrawnText) => text.middle > label.middle && text.middle < nextTop;
        const numbers = others.filter((text) => column(text) && inBlock(text) && /^\d+$/.test(text.text));
        printed.problems.set(labelNumber(label), numbers.map((text) => text.text));
      }
    }
  }
  return printed;
}

/** A table row: the date, its number in the cell ending where the date's begins, the answer after. */
function readCalendar(pages: DrawnPage[]): Printed {
  const printed: Printed = { problems: new Map(), answers: new Map() };
  for (const page of pages) {
    const cells = page.texts.filter((text) => text.cell && text.face === 'Regular');
    const cellWhere = (y: number, edge: (cell: Rect) => number, x: number) =>
      cells.find(({ cell }) => cell!.y === y && Math.abs(edge(cell!) - x) < 0.01)!.text;
    for (const { text: date, cell } of cells.filter((text) => /^\d{4}-\d{2}-\d{2}$/.test(text.text))) {
      const { x, y, width } = cell!;
      const number = Number(cellWhere(y, (other) => other.x + other.width, x));
      if (isAnswerPage(page)) printed.answers.set(number, cellWhere(y, (other) => other.x, x + width));
      else printed.problems.set(number, [date]);
    }
  }
  return printed;
}

/** Under the code, each line holds its number and its sum, "12+7-5=14": the terms and, after "=", the result. */
function readAnswerSheet(pages: DrawnPage[]): Printed {
  const printed: Printed = { problems: new Map(), answers: new Map() };
  let current = 0;
  const sums = new Map<number, string>();
  for (const text of pages.flatMap((page) => page.texts).filter((drawn) => drawn.text !== CODE_LINE)) {
    if (isLabel(text)) current = labelNumber(text);
    else sums.set(current, (sums.get(current) ?? '') + text.text);
  }
  for (const [number, sum] of sums) {
    const [terms, result] = sum.split('=');
    printed.problems.set(number, terms.match(/[+-]?\d+/g)!);
    printed.answers.set(number, result);
  }
  return printed;
}

const sum = (numbers: string[]) => numbers.reduce((total, value) => total + BigInt(value), 0n);
const isoWeekday = (date: string) => new Date(`${date}T00:00:00Z`).getUTCDay() || 7;

test.each([
  { kind: 'addition10', count: 13, read: readArithmetic, solve: (numbers: string[]) => sum(numbers) },
  {
    kind: 'multiplication',
    count: 28,
    read: readArithmetic,
    solve: ([first, second]: string[]) => BigInt(first) * BigInt(second),
  },
  { kind: 'humanCalendar', count: 60, read: readCalendar, solve: ([date]: string[]) => isoWeekday(date) },
  { kind: 'answerSheet', count: 3, read: readAnswerSheet, solve: (terms: string[]) => sum(terms) },
] as const)('$kind: the answer printed as N solves the problem printed as N', ({ kind, count, read, solve }) => {
  const { problems, answers } = read(layOut(made(kind)));
  expect([...problems.keys()]).toEqual(range(1, count));
  expect([...answers.keys()]).toEqual(range(1, count));
  for (const [number, problem] of problems) {
    const answer = String(solve(problem));
    expect({ number, answer: answers.get(number) }).toEqual({ number, answer });
  }
});
