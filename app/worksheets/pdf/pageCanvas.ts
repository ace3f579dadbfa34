// What the worksheet pages draw with. Coordinates are PDF points from the page's top left corner;
// text is placed by its vertical centre. The pages see only this, so their layout can be read
// without a PDF writer.
export type Face = 'Regular' | 'Medium';

export interface Rect {
  readonly x: number;
  readonly y: number;
  readonly width: number;
  readonly height: number;
}

/** From (x1, y1) to (x2, y2). */
export type Line = readonly [number, number, number, number];

export interface PageCanvas {
  addPage(): void;
  width(face: Face, size: number, text: string): number;
  lineHeight(face: Face, size: number): number;
  /** Text starting at x, centred vertically on `middle`. */
  text(face: Face, size: number, text: string, x: number, middle: number): void;
  textRight(face: Face, size: number, text: string, right: number, middle: number): void;
  textCentred(face: Face, size: number, text: string, cell: Rect): void;
  /** A number in "Regular", ending at `right`, each digit centred in its own cell `cell` wide. */
  digitCells(text: string, size: number, cell: number, right: number, middle: number): void;
  fillRects(rects: readonly Rect[], colour: string): void;
  strokeLines(lines: readonly Line[], width: number, colour: string): void;
  /** The logo at (x, top), `height` high with its proportions kept. */
  drawLogo(x: number, top: number, height: number): void;
}
