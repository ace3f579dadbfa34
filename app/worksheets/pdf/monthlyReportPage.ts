// The monthly report's one page: the worksheet header, the child and the month, three key
// figures, the month's calendar with the minutes of each day and each week, the answers per
// program and the teacher's signature. Every figure is printed as a number, and the goal's tick
// and the dash of a day without practice tell the days apart without their colours. Backgrounds
// are filled before the text and lines drawn on them.
import { monthWeeks } from '../report/calendarMonth';
import type { MonthlyReport, ProgramAnswers } from '../report/monthlyReport';
import { cm, MARGIN, PAGE } from './geometry';
import type { PagePainter } from './pages';
import { startWorksheetPage } from './pageHeader';
import type { Face, Line, PageCanvas, Rect } from './pageCanvas';

const LEFT = MARGIN.side;
const RIGHT = PAGE.width - MARGIN.side;
const WIDTH = RIGHT - LEFT;

/** Measures below the header row. */
const REPORT = {
  nameMiddle: cm(1.1),
  monthMiddle: cm(1.95),
  figures: { top: cm(2.6), height: cm(1.6), gap: cm(0.35) },
  calendar: { top: cm(4.8), headerHeight: cm(0.7), rowHeight: cm(1.4), weekWidth: cm(3), totalHeight: cm(0.75) },
  legend: { gap: cm(0.45), swatch: cm(0.42) },
  answers: { gap: cm(1.6), rowHeight: cm(0.7), numberWidth: cm(3.1) },
  /** The signature's line stands this far above the bottom margin. */
  signatureAboveBottom: cm(0.3),
} as const;

export const REPORT_COLOURS = {
  some: '#fbe7a6',
  goal: '#b9e0aa',
  outside: '#f2f2f2',
  header: '#e6e6e6',
  figure: '#eef1f5',
  bar: '#6aa84f',
  grid: '#9a9a9a',
  ink: '#000',
} as const;

const SIZE = { name: 20, month: 13, figure: 18, label: 8.5, head: 9, day: 8, cell: 10, heading: 12 } as const;
const GRID_WIDTH = 0.6;

const DAY_WIDTH = (WIDTH - REPORT.calendar.weekWidth) / 7;

type DayState = 'none' | 'some' | 'goal';

const dayState = (minutes: number, goal: number): DayState =>
  minutes <= 0 ? 'none' : minutes < goal ? 'some' : 'goal';

const sum = (values: readonly number[]) => values.reduce((total, value) => total + value, 0);

/** The lines around every cell of a grid, given its column edges and its row edges. */
function gridLines(xs: readonly number[], ys: readonly number[]): Line[] {
  const [left, right, top, bottom] = [xs[0], xs[xs.length - 1], ys[0], ys[ys.length - 1]];
  return [...ys.map((y): Line => [left, y, right, y]), ...xs.map((x): Line => [x, top, x, bottom])];
}

/** The cells between consecutive column edges, in one row. */
function rowCells(xs: readonly number[], y: number, height: number): Rect[] {
  return xs.slice(0, -1).map((x, index) => ({ x, y, width: xs[index + 1] - x, height }));
}

/** A tick `size` wide in the top right corner of `cell`, drawn with lines so it needs no glyph. */
function tickIn(cell: Rect, size: number): Line[] {
  const x = cell.x + cell.width - size - cm(0.12);
  const y = cell.y + cm(0.12);
  const bend: [number, number] = [x + size * 0.38, y + size * 0.9];
  return [
    [x, y + size * 0.55, ...bend],
    [...bend, x + size, y + size * 0.1],
  ];
}

function drawTitle(canvas: PageCanvas, report: MonthlyReport, headerBottom: number): void {
  canvas.text('Medium', SIZE.name, report.childName, LEFT, headerBottom + REPORT.nameMiddle);
  canvas.text('Regular', SIZE.month, report.texts.monthName, LEFT, headerBottom + REPORT.monthMiddle);
}

function drawFigures(canvas: PageCanvas, report: MonthlyReport, top: number): void {
  const { texts, dayMinutes, goalMinutes } = report;
  const figures = [
    { value: `${sum(dayMinutes)} ${texts.minutes}`, label: texts.minutesTotal },
    { value: String(dayMinutes.filter((minutes) => minutes > 0).length), label: texts.practiceDays },
    { value: String(dayMinutes.filter((minutes) => minutes >= goalMinutes).length), label: texts.goalDays },
  ];
  const { height, gap } = REPORT.figures;
  const width = (WIDTH - gap * (figures.length - 1)) / figures.length;
  const boxes = figures.map((_, index) => ({ x: LEFT + index * (width + gap), y: top, width, height }));
  canvas.fillRects(boxes, REPORT_COLOURS.figure);
  figures.forEach(({ value, label }, index) => {
    const box = boxes[index];
    canvas.textCentred('Medium', SIZE.figure, value, { ...box, height: height * 0.64 });
    canvas.textCentred('Regular', SIZE.label, label, { ...box, y: top + height * 0.56, height: height * 0.38 });
  });
}

/** The calendar, its week column and the month's total under that column; returns its bottom. */
function drawCalendar(canvas: PageCanvas, report: MonthlyReport, top: number): number {
  const { texts, dayMinutes, goalMinutes } = report;
  const { headerHeight, rowHeight, weekWidth, totalHeight } = REPORT.calendar;
  const weeks = monthWeeks(report.month);
  const xs = [...Array.from({ length: 8 }, (_, column) => LEFT + column * DAY_WIDTH), RIGHT];
  const ys = [top, ...weeks.map((_, row) => top + headerHeight + row * rowHeight)];
  const bottom = top + headerHeight + weeks.length * rowHeight;
  ys.push(bottom);
  const weekTotals = weeks.map((days) => sum(days.map((day) => (day === null ? 0 : dayMinutes[day - 1]))));
  const busiestWeek = Math.max(...weekTotals);
  const total = { x: xs[7], y: bottom, width: weekWidth, height: totalHeight };

  const header = rowCells(xs, top, headerHeight);
  // A day without practice stays white.
  const fills: Record<Exclude<DayState, 'none'> | 'outside', Rect[]> = { some: [], goal: [], outside: [] };
  const bars: Rect[] = [];
  const ticks: Line[] = [];
  // Written once every background is filled.
  const dayTexts: (() => void)[] = [];
  weeks.forEach((days, row) => {
    const cells = rowCells(xs, ys[row + 1], rowHeight);
    days.forEach((day, column) => {
      const cell = cells[column];
      if (day === null) {
        fills.outside.push(cell);
        return;
      }
      const minutes = dayMinutes[day - 1];
      const state = dayState(minutes, goalMinutes);
      if (state !== 'none') fills[state].push(cell);
      if (state === 'goal') ticks.push(...tickIn(cell, cm(0.34)));
      const amount = state === 'none' ? '–' : `${minutes} ${texts.minutes}`;
      dayTexts.push(() => {
        canvas.text('Regular', SIZE.day, String(day), cell.x + cm(0.15), cell.y + cm(0.3));
        const below = { ...cell, y: cell.y + rowHeight * 0.3, height: rowHeight * 0.7 };
        canvas.textCentred('Regular', SIZE.cell, amount, below);
      });
    });
    const week = cells[7];
    dayTexts.push(() => {
      const value = `${weekTotals[row]} ${texts.minutes}`;
      canvas.textCentred('Medium', SIZE.cell, value, { ...week, height: rowHeight * 0.66 });
    });
    if (weekTotals[row] > 0) {
      const width = ((weekWidth - cm(0.8)) * weekTotals[row]) / busiestWeek;
      bars.push({ x: week.x + cm(0.4), y: week.y + rowHeight * 0.64, width, height: cm(0.16) });
    }
  });

  canvas.fillRects([...header, total], REPORT_COLOURS.header);
  canvas.fillRects(fills.outside, REPORT_COLOURS.outside);
  canvas.fillRects(fills.some, REPORT_COLOURS.some);
  canvas.fillRects(fills.goal, REPORT_COLOURS.goal);
  canvas.fillRects(bars, REPORT_COLOURS.bar);
  canvas.strokeLines(
    [...gridLines(xs, ys), ...gridLines([total.x, RIGHT], [bottom, bottom + totalHeight])],
    GRID_WIDTH,
    REPORT_COLOURS.grid,
  );
  canvas.strokeLines(ticks, 1.4, REPORT_COLOURS.ink);
  [...texts.weekdays, texts.week].forEach((name, column) => {
    canvas.textCentred('Medium', SIZE.head, name, header[column]);
  });
  for (const draw of dayTexts) draw();
  canvas.textCentred('Medium', SIZE.cell, `${sum(weekTotals)} ${texts.minutes}`, total);
  canvas.textRight('Medium', SIZE.cell, texts.monthTotal, total.x - cm(0.25), bottom + totalHeight / 2);
  return bottom + totalHeight;
}

/** What each shade means, with a swatch of it; the goal's swatch carries the tick. */
function drawLegend(canvas: PageCanvas, report: MonthlyReport, middle: number): void {
  const { swatch } = REPORT.legend;
  const entries = [
    { label: report.texts.legendNone, colour: null, mark: '–' },
    { label: report.texts.legendSome, colour: REPORT_COLOURS.some, mark: null },
    { label: report.texts.legendGoal, colour: REPORT_COLOURS.goal, mark: null },
  ];
  let x = LEFT;
  const boxes: Rect[] = [];
  entries.forEach(({ label, colour, mark }) => {
    const box = { x, y: middle - swatch / 2, width: swatch, height: swatch };
    boxes.push(box);
    if (colour) canvas.fillRects([box], colour);
    if (mark) canvas.textCentred('Regular', SIZE.label, mark, box);
    canvas.text('Regular', SIZE.label, label, x + swatch + cm(0.15), middle);
    x += swatch + cm(0.15) + canvas.width('Regular', SIZE.label, label) + cm(0.7);
  });
  const outlines = boxes.flatMap(({ x, y, width, height }) => gridLines([x, x + width], [y, y + height]));
  canvas.strokeLines(outlines, GRID_WIDTH, REPORT_COLOURS.grid);
  canvas.strokeLines(tickIn(boxes[2], swatch * 0.6), 1, REPORT_COLOURS.ink);
}

const correctShare = ({ correct, wrong }: Pick<ProgramAnswers, 'correct' | 'wrong'>) =>
  correct + wrong === 0 ? '–' : `${Math.round((100 * correct) / (correct + wrong))}%`;

/** One row of the answers table: the program's column from the left, the numbers centred. */
function drawRow(canvas: PageCanvas, xs: readonly number[], y: number, face: Face, cells: readonly string[]) {
  const { rowHeight } = REPORT.answers;
  canvas.text(face, SIZE.cell, cells[0], xs[0] + cm(0.25), y + rowHeight / 2);
  const rects = rowCells(xs, y, rowHeight);
  cells.slice(1).forEach((text, column) => canvas.textCentred(face, SIZE.cell, text, rects[column + 1]));
}

/** The heading and the table of answers per program, with a total row. */
function drawAnswers(canvas: PageCanvas, report: MonthlyReport, top: number): void {
  const { texts, programs } = report;
  const { rowHeight, numberWidth } = REPORT.answers;
  canvas.text('Medium', SIZE.heading, texts.answersHeading, LEFT, top - rowHeight * 0.75);
  const xs = [LEFT, ...[3, 2, 1].map((columns) => RIGHT - columns * numberWidth), RIGHT];
  const body = programs.map((program) => [
    program.name,
    String(program.correct),
    String(program.wrong),
    correctShare(program),
  ]);
  const ys = Array.from({ length: body.length + 3 }, (_, row) => top + row * rowHeight);
  if (body.length === 0) {
    // One row that says so, without the number columns or a total.
    const lines = [...gridLines(xs, ys.slice(0, 2)), ...gridLines([LEFT, RIGHT], ys.slice(1, 3))];
    canvas.fillRects(rowCells([LEFT, RIGHT], top, rowHeight), REPORT_COLOURS.header);
    canvas.strokeLines(lines, GRID_WIDTH, REPORT_COLOURS.grid);
    drawRow(canvas, xs, top, 'Medium', [texts.program, texts.correct, texts.wrong, texts.correctShare]);
    canvas.text('Regular', SIZE.cell, texts.noAnswers, LEFT + cm(0.25), ys[1] + rowHeight / 2);
    return;
  }
  const totalTop = ys[ys.length - 2];
  canvas.fillRects(
    [...rowCells([LEFT, RIGHT], top, rowHeight), ...rowCells([LEFT, RIGHT], totalTop, rowHeight)],
    REPORT_COLOURS.header,
  );
  canvas.strokeLines(gridLines(xs, ys), GRID_WIDTH, REPORT_COLOURS.grid);
  drawRow(canvas, xs, top, 'Medium', [texts.program, texts.correct, texts.wrong, texts.correctShare]);
  body.forEach((cells, row) => drawRow(canvas, xs, ys[row + 1], 'Regular', cells));
  const correct = sum(programs.map((program) => program.correct));
  const wrong = sum(programs.map((program) => program.wrong));
  const total = [texts.total, String(correct), String(wrong), correctShare({ correct, wrong })];
  drawRow(canvas, xs, totalTop, 'Medium', total);
}

/** "Teacher's signature: ______" at the left, "Date: ______" at the right, near the bottom. */
function drawSignature(canvas: PageCanvas, report: MonthlyReport): void {
  const { texts } = report;
  const middle = PAGE.height - MARGIN.bottom - REPORT.signatureAboveBottom;
  const ruleY = middle + SIZE.cell * 0.45;
  const dateLeft = LEFT + WIDTH * 0.62;
  const labels = [
    { text: `${texts.signature}:`, x: LEFT, end: dateLeft - cm(1) },
    { text: `${texts.date}:`, x: dateLeft, end: RIGHT },
  ];
  const rules = labels.map(({ text, x, end }): Line => {
    canvas.text('Regular', SIZE.cell, text, x, middle);
    return [x + canvas.width('Regular', SIZE.cell, text) + cm(0.2), ruleY, end, ruleY];
  });
  canvas.strokeLines(rules, GRID_WIDTH, REPORT_COLOURS.ink);
}

export function monthlyReportPage(report: MonthlyReport): PagePainter {
  return (canvas) => {
    const headerBottom = startWorksheetPage(canvas, report.texts.title);
    drawTitle(canvas, report, headerBottom);
    drawFigures(canvas, report, headerBottom + REPORT.figures.top);
    const calendarBottom = drawCalendar(canvas, report, headerBottom + REPORT.calendar.top);
    const legendMiddle = calendarBottom + REPORT.legend.gap + REPORT.legend.swatch / 2;
    drawLegend(canvas, report, legendMiddle);
    drawAnswers(canvas, report, legendMiddle + REPORT.answers.gap);
    drawSignature(canvas, report);
  };
}
