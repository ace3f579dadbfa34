// The multiplication worksheet's layout drawn the naive way: one text call per digit, one fill per
// rule and per answer box, a width measured for every digit. The writers behind it are plain
// jsPDF and plain pdfkit; the measures are the application's own.
import type { WorksheetData } from '../../app/worksheets';
import {
  ANSWER_GAP,
  COLOURS,
  FONT_SIZE,
  GRID,
  HEADER_HEIGHT,
  MARGIN,
  PAGE,
  PROBLEM,
} from '../../app/worksheets/pdf/geometry';

export type Face = 'Regular' | 'Medium';

/** What the naive layout asks of a PDF writer. Text is placed by its vertical centre. */
export interface NaiveWriter {
  addPage(): void;
  logo(x: number, top: number, height: number): void;
  text(face: Face, size: number, text: string, x: number, middle: number): void;
  width(face: Face, size: number, text: string): number;
  fillRect(x: number, y: number, width: number, height: number, colour: string): void;
  finish(): Promise<Uint8Array>;
}

type Multiplication = Extract<WorksheetData, { kind: 'multiplication' }>;

const PROBLEMS_PER_PAGE = 24;
const ANSWERS_PER_PAGE = 54;
/** Line height as a share of the font size, about Rubik's ascent plus descent. */
const LINE = 1.2;

function header(writer: NaiveWriter, title: string): number {
  writer.addPage();
  writer.logo(MARGIN.side, MARGIN.top, HEADER_HEIGHT);
  const left = PAGE.width - MARGIN.side - writer.width('Medium', FONT_SIZE.title, title);
  writer.text('Medium', FONT_SIZE.title, title, left, MARGIN.top + HEADER_HEIGHT / 2);
  return MARGIN.top + HEADER_HEIGHT;
}

function problem(writer: NaiveWriter, label: string, numbers: bigint[], left: number, top: number): number {
  const labelHeight = FONT_SIZE.label * LINE;
  writer.text('Regular', FONT_SIZE.label, label, left, top + labelHeight / 2);
  const row = FONT_SIZE.body * LINE;
  const right = left + GRID.blockWidth;
  numbers.forEach((value, line) => {
    const digits = value.toString();
    const middle = top + labelHeight + line * row + row / 2;
    for (let index = 0; index < digits.length; index++) {
      const cell = right - (digits.length - index) * PROBLEM.digitCell;
      const digit = digits[index];
      const width = writer.width('Regular', FONT_SIZE.body, digit);
      writer.text('Regular', FONT_SIZE.body, digit, cell + (PROBLEM.digitCell - width) / 2, middle);
    }
  });
  const indented = left + PROBLEM.indent;
  const numbersHeight = numbers.length * row;
  writer.text('Regular', FONT_SIZE.body, 'x', indented, top + labelHeight + numbersHeight / 2);
  const ruleTop = top + labelHeight + numbersHeight;
  writer.fillRect(indented, ruleTop, right - indented, PROBLEM.rule, COLOURS.ink);
  writer.fillRect(indented, ruleTop + PROBLEM.rule, right - indented, PROBLEM.answerBox, COLOURS.answerBox);
  return labelHeight + numbersHeight + PROBLEM.rule + PROBLEM.answerBox;
}

export function drawNaive(writer: NaiveWriter, data: Multiplication): Promise<Uint8Array> {
  for (let offset = 0; offset < data.problems.length; offset += PROBLEMS_PER_PAGE) {
    let lineTop = header(writer, 'Үржих');
    const page = data.problems.slice(offset, offset + PROBLEMS_PER_PAGE);
    for (let start = 0; start < page.length; start += GRID.perLine) {
      const top = lineTop + GRID.spaceAbove;
      let height = 0;
      page.slice(start, start + GRID.perLine).forEach(({ number1, number2 }, column) => {
        const left = MARGIN.side + GRID.columnLeft[column];
        const label = `${offset + start + column + 1})`;
        height = Math.max(height, problem(writer, label, [number1, number2], left, top));
      });
      lineTop = top + height;
    }
  }
  const row = FONT_SIZE.body * LINE;
  for (let offset = 0; offset < data.answers.length; offset += ANSWERS_PER_PAGE) {
    const headerBottom = header(writer, 'Үржих - Хариу');
    data.answers.slice(offset, offset + ANSWERS_PER_PAGE).forEach((answer, position) => {
      const line = Math.floor(position / GRID.perLine);
      const left = MARGIN.side + GRID.columnLeft[position % GRID.perLine];
      const middle = headerBottom + (line + 1) * GRID.spaceAbove + line * row + row / 2;
      const label = `${offset + position + 1})`;
      writer.text('Regular', FONT_SIZE.body, label, left, middle);
      const x = left + writer.width('Regular', FONT_SIZE.body, label) + ANSWER_GAP;
      writer.text('Regular', FONT_SIZE.body, answer.toString(), x, middle);
    });
  }
  return writer.finish();
}
