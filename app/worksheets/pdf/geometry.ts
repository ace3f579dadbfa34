// Page measures in PDF points; the layout is fixed in centimetres.
export const cm = (value: number): number => (value * 72) / 2.54;

export const PAGE = { width: cm(21), height: cm(29.7) } as const;

/** Content stands 1 cm in from the sides and starts 1.5 cm from the top. */
export const MARGIN = { side: cm(1), top: cm(1.5), bottom: cm(1.5) } as const;

/** Header row: the logo's height; the title is centred against it. */
export const HEADER_HEIGHT = cm(1.5);

/**
 * Three blocks to a line: 6.5, 6.5 and 6 cm, of which the first two leave 0.5 cm empty at their
 * right, so every block's content is 6 cm wide.
 */
export const GRID = {
  perLine: 3,
  columnLeft: [0, cm(6.5), cm(13)],
  blockWidth: cm(6),
  spaceAbove: cm(1),
} as const;

export const FONT_SIZE = { label: 8, body: 10, title: 14, table: 8, code: 9 } as const;

export const PROBLEM = {
  indent: cm(1),
  digitCell: cm(0.3),
  rule: cm(0.0125),
  answerBox: cm(0.5),
} as const;

export const ANSWER_GAP = cm(0.5);

export const CALENDAR = {
  columns: [cm(1.5), cm(3), cm(1.5)],
  rowHeight: cm(0.48),
  border: cm(0.0125),
  rowsPerTable: 50,
  tablesPerPage: 3,
  tableGap: cm(0.5),
  spaceAbove: cm(1),
} as const;

/** Rows 0.5 cm apart; the sheet's code in the top margin, ending 0.3 cm above the first row. */
export const ANSWER_SHEET = { rowGap: cm(0.5), codeBottom: cm(1.2) } as const;

export const COLOURS = { answerBox: '#ccc', tableHeader: '#bbb', ink: '#000' } as const;
