import { ANSWER_SHEET, FONT_SIZE, HEADER_HEIGHT, MARGIN, PAGE } from './geometry';
import type { PageCanvas } from './pageCanvas';

/** The code a sheet was drawn from, with the words printed before it in the reader's language. */
export interface SheetCodeLine {
  readonly label: string;
  readonly code: string;
}

/** The code line at the right margin, its bottom at `bottom`. */
function drawSheetCode(canvas: PageCanvas, { label, code }: SheetCodeLine, bottom: number): void {
  const middle = bottom - canvas.lineHeight('Regular', FONT_SIZE.code) / 2;
  canvas.textRight('Regular', FONT_SIZE.code, `${label}: ${code}`, PAGE.width - MARGIN.side, middle);
}

/**
 * Starts a page: the logo at the left, the title at the right, and under the title, on the header
 * row's bottom, the code of a sheet drawn from one. Returns the header row's bottom.
 */
export function startWorksheetPage(canvas: PageCanvas, title: string, code?: SheetCodeLine): number {
  canvas.addPage();
  canvas.drawLogo(MARGIN.side, MARGIN.top, HEADER_HEIGHT);
  const middle = MARGIN.top + HEADER_HEIGHT / 2;
  canvas.textRight('Medium', FONT_SIZE.title, title, PAGE.width - MARGIN.side, middle);
  const bottom = MARGIN.top + HEADER_HEIGHT;
  if (code) drawSheetCode(canvas, code, bottom);
  return bottom;
}

/** Starts a page of the answer sheet, which has no header row: only the code, above the content. */
export function startAnswerSheetPage(canvas: PageCanvas, code: SheetCodeLine): void {
  canvas.addPage();
  drawSheetCode(canvas, code, ANSWER_SHEET.codeBottom);
}
