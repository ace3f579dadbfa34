// @vitest-environment node
// The monthly report's page read back from its drawing calls: which day stands in which column,
// what each day, week and program prints, and that it all stays on one A4 page.
import type { MonthlyReport, ProgramAnswers } from '../report/monthlyReport';
import { cm, MARGIN, PAGE } from './geometry';
import { REPORT_COLOURS } from './monthlyReportPage';
import type { Line, Rect } from './pageCanvas';
import { type DrawnPage, type DrawnText, layOut } from './recordingCanvas';

const TEXTS: MonthlyReport['texts'] = {
  title: 'Monthly report',
  documentTitle: 'Monthly report: Anu Bat, March 2026',
  monthName: 'March 2026',
  weekdays: ['Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat', 'Sun'],
  minutes: 'min',
  minutesTotal: 'Minutes practised',
  practiceDays: 'Days with practice',
  goalDays: 'Days the daily goal was met',
  week: 'Week',
  monthTotal: 'Month total',
  legendNone: 'No practice',
  legendSome: 'Practised, under 30 min',
  legendGoal: 'Daily goal met (30 min)',
  answersHeading: 'Answers per program',
  program: 'Program',
  correct: 'Correct',
  wrong: 'Wrong',
  correctShare: 'Correct, %',
  total: 'Total',
  noAnswers: 'No practice this month',
  signature: "Teacher's signature",
  date: 'Date',
};

const ALL_PROGRAMS: ProgramAnswers[] = [
  { name: 'Addition', correct: 139, wrong: 33 },
  { name: 'Addition / subtraction', correct: 20, wrong: 5 },
  { name: 'Finger', correct: 0, wrong: 0 },
  { name: 'Multiplication / division', correct: 9, wrong: 1 },
  { name: 'Add 10 digit number', correct: 1, wrong: 2 },
  { name: 'Human calendar', correct: 7, wrong: 1 },
];

/** A day's minutes that run through none, some and the goal, and its boundaries (29, 30). */
const minutesOn = (day: number) => [0, 12, 35, 0, 29, 1, 30, 0, 0, 60][day % 10];

function report(month: string, length: number, programs = ALL_PROGRAMS): MonthlyReport {
  const dayMinutes = Array.from({ length }, (_, index) => minutesOn(index + 1));
  return { childName: 'Anu Bat', month, dayMinutes, goalMinutes: 30, programs, texts: TEXTS };
}

function drawOne(data: MonthlyReport): DrawnPage {
  const pages = layOut({ kind: 'monthlyReport', report: data });
  expect(pages).toHaveLength(1);
  return pages[0];
}

const textOf = (page: DrawnPage, text: string) => {
  const found = page.texts.filter((drawn) => drawn.text === text);
  expect(found, text).toHaveLength(1);
  return found[0];
};
const contains = (rect: Rect, x: number, y: number) =>
  x >= rect.x && x <= rect.x + rect.width && y >= rect.y && y <= rect.y + rect.height;
const leadingNumber = (text: DrawnText) => Number.parseInt(text.text, 10);
const sum = (values: readonly number[]) => values.reduce((total, value) => total + value, 0);

interface ReadDay {
  readonly day: number;
  readonly weekday: string;
  readonly row: number;
  readonly printed: string;
  readonly colours: string[];
  readonly ticked: boolean;
}

/**
 * The calendar as a parent reads it: each day number under its weekday's header, the minutes
 * printed below it in the same column, the shade behind it, whether a tick stands beside it; and
 * the week column's and the month total's numbers.
 */
function readCalendar(page: DrawnPage) {
  const headers = [...TEXTS.weekdays, TEXTS.week].map((name) => textOf(page, name).cell!);
  const weekColumn = headers[7];
  const headerBottom = headers[0].y + headers[0].height;
  const totalLabel = textOf(page, TEXTS.monthTotal);
  const inCalendar = (text: DrawnText) => text.middle > headerBottom && text.middle < totalLabel.middle - 1;
  const columnOf = (x: number) => headers.findIndex((cell) => x >= cell.x && x < cell.x + cell.width);
  const numbers = page.texts.filter((text) => /^\d+$/.test(text.text) && inCalendar(text) && columnOf(text.x) < 7);
  const rowMiddles = [...new Set(numbers.map((text) => text.middle))].sort((a, b) => a - b);
  const rowHeight = rowMiddles[1] - rowMiddles[0];
  const ticks = page.strokes
    .flatMap(({ lines }) => lines)
    .filter(([x1, y1, x2, y2]) => x1 !== x2 && y1 !== y2)
    .map(([x1, y1, x2, y2]: Line) => ({ x: (x1 + x2) / 2, y: (y1 + y2) / 2 }))
    .filter(({ y }) => y < totalLabel.middle);
  const days: ReadDay[] = numbers.map((number) => {
    const column = columnOf(number.x);
    const below = page.texts.filter(
      (text) =>
        text !== number &&
        columnOf(text.x) === column &&
        text.middle > number.middle &&
        text.middle < number.middle + rowHeight / 2,
    );
    expect(below).toHaveLength(1);
    const sameDay = (x: number, y: number) => columnOf(x) === column && Math.abs(y - number.middle) < rowHeight / 2;
    return {
      day: Number(number.text),
      weekday: TEXTS.weekdays[column],
      row: rowMiddles.indexOf(number.middle),
      printed: below[0].text,
      colours: page.fills
        .filter(({ rects }) => rects.some((rect) => contains(rect, number.x, number.middle)))
        .map(({ colour }) => colour),
      ticked: ticks.some(({ x, y }) => sameDay(x, y)),
    };
  });
  const weeks = page.texts
    .filter((text) => inCalendar(text) && columnOf(text.x) === 7)
    .sort((a, b) => a.middle - b.middle)
    .map(leadingNumber);
  const monthTotal = page.texts.filter(
    (text) => text.middle === totalLabel.middle && text.x >= weekColumn.x && text !== totalLabel,
  );
  expect(monthTotal).toHaveLength(1);
  return { days, weeks, monthTotal: leadingNumber(monthTotal[0]) };
}

const WEEKDAY_NAMES = ['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat'];
const weekdayOf = (month: string, day: number) =>
  WEEKDAY_NAMES[new Date(`${month}-${String(day).padStart(2, '0')}T00:00:00Z`).getUTCDay()];

describe('the calendar', () => {
  test.each([
    { month: '2026-06', length: 30, first: 'Mon', rows: 5 },
    { month: '2021-02', length: 28, first: 'Mon', rows: 4 },
    { month: '2024-02', length: 29, first: 'Thu', rows: 5 },
    { month: '2026-08', length: 31, first: 'Sat', rows: 6 },
    { month: '2026-03', length: 31, first: 'Sun', rows: 6 },
  ])('$month: $length days from a $first, in $rows weeks, Monday first', ({ month, length, first, rows }) => {
    const { days } = readCalendar(drawOne(report(month, length)));
    expect(days.map(({ day }) => day)).toEqual(Array.from({ length }, (_, index) => index + 1));
    expect(days[0].weekday).toBe(first);
    for (const { day, weekday } of days) expect({ day, weekday }).toEqual({ day, weekday: weekdayOf(month, day) });
    // A new row starts on every Monday and only there.
    const rowOf = new Map(days.map(({ day, row }) => [day, row]));
    for (const { day, weekday, row } of days.slice(1)) {
      expect(row - rowOf.get(day - 1)!).toBe(weekday === 'Mon' ? 1 : 0);
    }
    expect(days[length - 1].row).toBe(rows - 1);
  });

  test('each day prints its minutes or a dash; its shade and a tick tell none, some and the goal', () => {
    const { days } = readCalendar(drawOne(report('2026-03', 31)));
    for (const { day, printed, colours, ticked } of days) {
      const minutes = minutesOn(day);
      const expected =
        minutes === 0
          ? { printed: '–', colours: [], ticked: false }
          : minutes < 30
            ? { printed: `${minutes} min`, colours: [REPORT_COLOURS.some], ticked: false }
            : { printed: `${minutes} min`, colours: [REPORT_COLOURS.goal], ticked: true };
      expect({ day, printed, colours, ticked }).toEqual({ day, ...expected });
    }
  });

  test.each([
    { month: '2026-03', length: 31 },
    { month: '2024-02', length: 29 },
    { month: '2021-02', length: 28 },
  ])('$month: each week prints the minutes of its row, and the weeks add up to the month', ({ month, length }) => {
    const data = report(month, length);
    const page = drawOne(data);
    const { days, weeks, monthTotal } = readCalendar(page);
    const rows = Math.max(...days.map(({ row }) => row)) + 1;
    const rowMinutes = Array.from({ length: rows }, (_, row) =>
      sum(days.filter((day) => day.row === row).map(({ day }) => minutesOn(day))),
    );
    expect(weeks).toEqual(rowMinutes);
    expect(monthTotal).toBe(sum(data.dayMinutes));
    expect(sum(weeks)).toBe(monthTotal);
  });
});

/** A key figure: the value printed in the same box above its label. */
function figure(page: DrawnPage, label: string): string {
  const { cell } = textOf(page, label);
  const values = page.texts.filter((text) => text.cell && text.cell.x === cell!.x && text.middle < cell!.y);
  expect(values).toHaveLength(1);
  return values[0].text;
}

test("the key figures: the month's minutes as the calendar adds them, the days practised, the days of the goal", () => {
  const data = report('2026-03', 31);
  const page = drawOne(data);
  const { monthTotal, days } = readCalendar(page);
  expect(figure(page, TEXTS.minutesTotal)).toBe(`${monthTotal} min`);
  expect(figure(page, TEXTS.practiceDays)).toBe(String(days.filter(({ printed }) => printed !== '–').length));
  expect(figure(page, TEXTS.goalDays)).toBe(String(days.filter(({ ticked }) => ticked).length));
  // Three times ten days, each with 6 days practised and 3 of them at the goal, and a 31st of 12 minutes.
  expect([figure(page, TEXTS.practiceDays), figure(page, TEXTS.goalDays)]).toEqual(['19', '9']);
});

/** The answers table's rows: each text at the left with the texts on its line to its right. */
function readAnswers(page: DrawnPage): string[][] {
  const heading = textOf(page, TEXTS.answersHeading);
  const starts = page.texts.filter((text) => text.middle > heading.middle && text.x === textOf(page, TEXTS.program).x);
  return starts.map((start) => [
    start.text,
    ...page.texts
      .filter((text) => text !== start && Math.abs(text.middle - start.middle) < 0.01 && text.x > start.x)
      .sort((a, b) => a.x - b.x)
      .map((text) => text.text),
  ]);
}

describe('answers per program', () => {
  test('each program with its correct and wrong answers and its share, then the totals', () => {
    const programs = [ALL_PROGRAMS[0], ALL_PROGRAMS[2], ALL_PROGRAMS[5]];
    expect(readAnswers(drawOne(report('2026-03', 31, programs)))).toEqual([
      ['Program', 'Correct', 'Wrong', 'Correct, %'],
      ['Addition', '139', '33', '81%'],
      // Minutes alone, with no answers: no share to give.
      ['Finger', '0', '0', '–'],
      ['Human calendar', '7', '1', '88%'],
      ['Total', '146', '34', '81%'],
    ]);
  });

  test('a month without practice says so instead of a table of zeros', () => {
    const data = { ...report('2026-02', 28, []), dayMinutes: Array.from({ length: 28 }, () => 0) };
    const page = drawOne(data);
    expect(readAnswers(page)).toEqual([['Program', 'Correct', 'Wrong', 'Correct, %'], [TEXTS.noAnswers]]);
    expect(readCalendar(page).weeks).toEqual([0, 0, 0, 0, 0]);
    expect(figure(page, TEXTS.minutesTotal)).toBe('0 min');
  });
});

test(`the teacher signs on a line after "Teacher's signature:" and dates it on one after "Date:"`, () => {
  const page = drawOne(report('2026-03', 31));
  const rules = page.strokes.flatMap(({ lines }) => lines).filter(([, y1, , y2]) => y1 === y2);
  for (const label of [`${TEXTS.signature}:`, `${TEXTS.date}:`]) {
    const text = textOf(page, label);
    const line = rules.filter(
      ([x1, y]) => x1 > text.right && x1 < text.right + cm(0.5) && Math.abs(y - text.middle) < 10,
    );
    expect(line, label).toHaveLength(1);
    const [x1, , x2] = line[0];
    expect(x2 - x1).toBeGreaterThan(cm(4));
  }
});

test("the header is the worksheets' own: the logo at the left, the title at the right", () => {
  const page = drawOne(report('2026-03', 31));
  const near = (points: number) => expect.closeTo(points, 2);
  expect(page.logos).toEqual([{ x: near(cm(1)), top: near(cm(1.5)), height: near(cm(1.5)) }]);
  expect(textOf(page, TEXTS.title)).toMatchObject({ face: 'Medium', size: 14, right: expect.closeTo(cm(20), 2) });
  expect(textOf(page, 'Anu Bat').middle).toBeLessThan(textOf(page, 'March 2026').middle);
});

test('six weeks and all six programs still fit one page inside the margins, nothing overlapping the signature', () => {
  const page = drawOne(report('2026-03', 31));
  const inside = {
    left: MARGIN.side,
    right: PAGE.width - MARGIN.side,
    top: MARGIN.top,
    bottom: PAGE.height - MARGIN.bottom,
  };
  const box = (x1: number, y1: number, x2: number, y2: number) => ({
    left: Math.min(x1, x2),
    right: Math.max(x1, x2),
    top: Math.min(y1, y2),
    bottom: Math.max(y1, y2),
  });
  const boxes = [
    // A text's box: its width, and its size's height around its middle.
    ...page.texts.map(({ x, right, middle, size }) => box(x, middle - size / 2, right, middle + size / 2)),
    ...page.fills.flatMap(({ rects }) => rects.map(({ x, y, width, height }) => box(x, y, x + width, y + height))),
    ...page.strokes.flatMap(({ lines }) => lines.map((line) => box(...line))),
  ];
  for (const { left, right, top, bottom } of boxes) {
    expect(left).toBeGreaterThanOrEqual(inside.left - 0.01);
    expect(right).toBeLessThanOrEqual(inside.right + 0.01);
    expect(top).toBeGreaterThanOrEqual(inside.top - 0.01);
    expect(bottom).toBeLessThanOrEqual(inside.bottom + 0.01);
  }
  // The parts follow one another down the page, none running into the next.
  const parts = [TEXTS.monthTotal, TEXTS.legendGoal, TEXTS.answersHeading, TEXTS.total, `${TEXTS.signature}:`];
  const middles = parts.map((text) => textOf(page, text).middle);
  middles.slice(1).forEach((middle, index) => expect(middle - middles[index]).toBeGreaterThan(cm(0.7)));
});
