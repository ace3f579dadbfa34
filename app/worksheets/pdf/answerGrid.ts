// Answer pages of the arithmetic worksheets: "number) answer", three to a line.
import { ANSWER_GAP, FONT_SIZE, GRID, MARGIN } from './geometry';
import type { PageSlice, PagePainter } from './pages';
import { type SheetCodeLine, startWorksheetPage } from './pageHeader';

export function answerPage(title: string, code: SheetCodeLine, page: PageSlice<bigint>): PagePainter {
  return (canvas) => {
    const headerBottom = startWorksheetPage(canvas, title, code);
    const row = canvas.lineHeight('Regular', FONT_SIZE.body);
    page.entries.forEach((answer, position) => {
      const line = Math.floor(position / GRID.perLine);
      const left = MARGIN.side + GRID.columnLeft[position % GRID.perLine];
      const middle = headerBottom + (line + 1) * GRID.spaceAbove + line * row + row / 2;
      const label = `${page.offset + position + 1})`;
      canvas.text('Regular', FONT_SIZE.body, label, left, middle);
      const x = left + canvas.width('Regular', FONT_SIZE.body, label) + ANSWER_GAP;
      canvas.text('Regular', FONT_SIZE.body, answer.toString(), x, middle);
    });
  };
}
