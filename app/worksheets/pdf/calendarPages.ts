// Human calendar pages: up to three tables of 50 rows side by side, "№", "Өдөр" and "Хариу".
// Problem pages leave the answer column empty; answer pages fill it with the weekday.
import { CALENDAR, COLOURS, FONT_SIZE, MARGIN } from './geometry';
import type { PageSlice, PagePainter } from './pages';
import { type SheetCodeLine, startWorksheetPage } from './pageHeader';
import type { Face, Line, PageCanvas, Rect } from './pageCanvas';

export interface CalendarEntry {
  readonly date: string;
  readonly weekday: bigint;
}

const HEADER: readonly { readonly text: string; readonly face: Face }[] = [
  { text: '№', face: 'Regular' },
  { text: 'Өдөр', face: 'Medium' },
  { text: 'Хариу', face: 'Medium' },
];

const TABLE_WIDTH = CALENDAR.columns.reduce((sum, width) => sum + width, 0);

/** The cells of one row, left to right. */
function rowCells(left: number, top: number): Rect[] {
  let x = left;
  return CALENDAR.columns.map((width) => {
    const cell = { x, y: top, width, height: CALENDAR.rowHeight };
    x += width;
    return cell;
  });
}

function drawTable(
  canvas: PageCanvas,
  entries: readonly CalendarEntry[],
  firstNumber: number,
  withAnswers: boolean,
  left: number,
  top: number,
): void {
  const header = rowCells(left, top);
  canvas.fillRects(header, COLOURS.tableHeader);
  header.forEach((cell, column) => {
    canvas.textCentred(HEADER[column].face, FONT_SIZE.table, HEADER[column].text, cell);
  });
  entries.forEach((entry, row) => {
    const [number, date, answer] = rowCells(left, top + (row + 1) * CALENDAR.rowHeight);
    canvas.textCentred('Regular', FONT_SIZE.table, String(firstNumber + row), number);
    canvas.textCentred('Regular', FONT_SIZE.table, entry.date, date);
    if (withAnswers) {
      canvas.textCentred('Regular', FONT_SIZE.table, entry.weekday.toString(), answer);
    }
  });
  const bottom = top + (entries.length + 1) * CALENDAR.rowHeight;
  const lines: Line[] = [];
  for (let row = 0; row <= entries.length + 1; row += 1) {
    const y = top + row * CALENDAR.rowHeight;
    lines.push([left, y, left + TABLE_WIDTH, y]);
  }
  let x = left;
  for (const width of [0, ...CALENDAR.columns]) {
    x += width;
    lines.push([x, top, x, bottom]);
  }
  canvas.strokeLines(lines, CALENDAR.border, COLOURS.ink);
}

export function calendarPage(
  title: string,
  code: SheetCodeLine,
  page: PageSlice<CalendarEntry>,
  withAnswers: boolean,
): PagePainter {
  return (canvas) => {
    const top = startWorksheetPage(canvas, title, code) + CALENDAR.spaceAbove;
    for (let table = 0; table * CALENDAR.rowsPerTable < page.entries.length; table += 1) {
      const start = table * CALENDAR.rowsPerTable;
      const entries = page.entries.slice(start, start + CALENDAR.rowsPerTable);
      const left = MARGIN.side + table * (TABLE_WIDTH + CALENDAR.tableGap);
      drawTable(canvas, entries, page.offset + start + 1, withAnswers, left, top);
    }
  };
}
