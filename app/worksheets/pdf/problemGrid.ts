// Problem pages of the arithmetic worksheets: blocks three to a line, each with its number, the
// sign, the numbers in digit cells, a rule and a grey box for the answer.
import { COLOURS, FONT_SIZE, GRID, MARGIN, PROBLEM } from './geometry';
import type { PageSlice, PagePainter } from './pages';
import { type SheetCodeLine, startWorksheetPage } from './pageHeader';
import type { PageCanvas, Rect } from './pageCanvas';

export type ProblemSign = '+' | 'x';

interface Marks {
  readonly rules: Rect[];
  readonly boxes: Rect[];
}

/**
 * One block with its top at `top`; returns its height. The widest number (ten digits, 3 cm)
 * always leaves more than 0.5 cm between the sign and the numbers.
 */
function drawProblem(
  canvas: PageCanvas,
  label: string,
  sign: ProblemSign,
  numbers: readonly bigint[],
  left: number,
  top: number,
  marks: Marks,
): number {
  const labelHeight = canvas.lineHeight('Regular', FONT_SIZE.label);
  canvas.text('Regular', FONT_SIZE.label, label, left, top + labelHeight / 2);
  const row = canvas.lineHeight('Regular', FONT_SIZE.body);
  const numbersTop = top + labelHeight;
  const right = left + GRID.blockWidth;
  numbers.forEach((value, index) => {
    const middle = numbersTop + index * row + row / 2;
    canvas.digitCells(value.toString(), FONT_SIZE.body, PROBLEM.digitCell, right, middle);
  });
  const indented = left + PROBLEM.indent;
  const numbersHeight = numbers.length * row;
  canvas.text('Regular', FONT_SIZE.body, sign, indented, numbersTop + numbersHeight / 2);
  const width = right - indented;
  const ruleTop = numbersTop + numbersHeight;
  marks.rules.push({ x: indented, y: ruleTop, width, height: PROBLEM.rule });
  marks.boxes.push({ x: indented, y: ruleTop + PROBLEM.rule, width, height: PROBLEM.answerBox });
  return labelHeight + numbersHeight + PROBLEM.rule + PROBLEM.answerBox;
}

export function problemPage(
  title: string,
  code: SheetCodeLine,
  sign: ProblemSign,
  page: PageSlice<readonly bigint[]>,
): PagePainter {
  return (canvas) => {
    let lineTop = startWorksheetPage(canvas, title, code);
    const marks: Marks = { rules: [], boxes: [] };
    for (let start = 0; start < page.entries.length; start += GRID.perLine) {
      const top = lineTop + GRID.spaceAbove;
      let height = 0;
      page.entries.slice(start, start + GRID.perLine).forEach((numbers, column) => {
        const label = `${page.offset + start + column + 1})`;
        const left = MARGIN.side + GRID.columnLeft[column];
        height = Math.max(height, drawProblem(canvas, label, sign, numbers, left, top, marks));
      });
      lineTop = top + height;
    }
    canvas.fillRects(marks.rules, COLOURS.ink);
    canvas.fillRects(marks.boxes, COLOURS.answerBox);
  };
}
