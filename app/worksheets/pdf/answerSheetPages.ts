// The answer sheet of a live exam: one line per flashed row, "n)" and the row written as a sum
// ("12+7-5=14"), flowing over as many pages as it needs, without a header row but with the
// sheet's code above the rows of every page.
import type { FlashedRow } from '../worksheetData';
import { ANSWER_GAP, ANSWER_SHEET, FONT_SIZE, MARGIN, PAGE } from './geometry';
import { type SheetCodeLine, startAnswerSheetPage } from './pageHeader';
import type { PagePainter } from './pages';
import type { PageCanvas } from './pageCanvas';

/** The row as the terms of one sum: later numbers carry their sign, the result follows "=". */
export function sumTerms({ numbers, result }: FlashedRow): string[] {
  const terms = numbers.map((value, index) =>
    index > 0 && value >= 0n ? `+${value}` : value.toString(),
  );
  return [...terms, `=${result}`];
}

/** Terms joined into lines no wider than `width`; a term is never split. */
function wrapTerms(terms: readonly string[], width: number, measure: (text: string) => number) {
  const lines: string[] = [];
  let line = '';
  for (const term of terms) {
    if (line && measure(line + term) > width) {
      lines.push(line);
      line = term;
    } else {
      line += term;
    }
  }
  lines.push(line);
  return lines;
}

interface PlacedRow {
  readonly label: string;
  readonly sumLeft: number;
  readonly lines: readonly string[];
  readonly top: number;
}

export function answerSheetPages(
  rows: readonly FlashedRow[],
  code: SheetCodeLine,
  canvas: PageCanvas,
): PagePainter[] {
  const lineHeight = canvas.lineHeight('Regular', FONT_SIZE.body);
  const measure = (text: string) => canvas.width('Regular', FONT_SIZE.body, text);
  const bottom = PAGE.height - MARGIN.bottom;
  const pages: PlacedRow[][] = [];
  let page: PlacedRow[] = [];
  let y = MARGIN.top;
  rows.forEach((row, index) => {
    const label = `${index + 1})`;
    const sumLeft = MARGIN.side + canvas.width('Regular', FONT_SIZE.label, label) + ANSWER_GAP;
    const lines = wrapTerms(sumTerms(row), PAGE.width - MARGIN.side - sumLeft, measure);
    let top = page.length > 0 ? y + ANSWER_SHEET.rowGap : y;
    if (page.length > 0 && top + lines.length * lineHeight > bottom) {
      pages.push(page);
      page = [];
      top = MARGIN.top;
    }
    page.push({ label, sumLeft, lines, top });
    y = top + lines.length * lineHeight;
  });
  pages.push(page);

  return pages.map((placed) => (target) => {
    startAnswerSheetPage(target, code);
    for (const { label, sumLeft, lines, top } of placed) {
      const middle = top + (lines.length * lineHeight) / 2;
      target.text('Regular', FONT_SIZE.label, label, MARGIN.side, middle);
      lines.forEach((line, index) => {
        const lineMiddle = top + index * lineHeight + lineHeight / 2;
        target.text('Regular', FONT_SIZE.body, line, sumLeft, lineMiddle);
      });
    }
  });
}
