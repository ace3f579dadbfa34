// Test support: a page canvas that keeps every drawing call, page by page, so a layout can be
// read without a PDF writer.
import type { WorksheetData } from '../worksheetData';
import { documentPages } from './documents';
import type { Face, Line, PageCanvas, Rect } from './pageCanvas';

export interface DrawnText {
  readonly face: Face;
  readonly size: number;
  readonly text: string;
  readonly x: number;
  readonly right: number;
  readonly middle: number;
  /** The cell a centred text was centred in. */
  readonly cell?: Rect;
}

export interface DrawnPage {
  readonly texts: DrawnText[];
  readonly fills: { readonly colour: string; readonly rects: readonly Rect[] }[];
  readonly strokes: { readonly width: number; readonly lines: readonly Line[] }[];
  readonly logos: { readonly x: number; readonly top: number; readonly height: number }[];
}

/** A line of text is 1.2 times its size high on the recording canvas. */
export const lineOf = (size: number) => size * 1.2;

/** Keeps every call, page by page. A character is half the text's size wide. */
export class RecordingCanvas implements PageCanvas {
  readonly pages: DrawnPage[] = [];

  private get page(): DrawnPage {
    return this.pages[this.pages.length - 1];
  }

  addPage() {
    this.pages.push({ texts: [], fills: [], strokes: [], logos: [] });
  }

  width(_face: Face, size: number, text: string) {
    return (text.length * size) / 2;
  }

  lineHeight(_face: Face, size: number) {
    return lineOf(size);
  }

  text(face: Face, size: number, text: string, x: number, middle: number, cell?: Rect) {
    const right = x + this.width(face, size, text);
    this.page.texts.push({ face, size, text, x, right, middle, cell });
  }

  textRight(face: Face, size: number, text: string, right: number, middle: number) {
    this.text(face, size, text, right - this.width(face, size, text), middle);
  }

  textCentred(face: Face, size: number, text: string, cell: Rect) {
    const x = cell.x + (cell.width - this.width(face, size, text)) / 2;
    this.text(face, size, text, x, cell.y + cell.height / 2, cell);
  }

  digitCells(text: string, size: number, cell: number, right: number, middle: number) {
    this.page.texts.push({ face: 'Regular', size, text, x: right - text.length * cell, right, middle });
  }

  fillRects(rects: readonly Rect[], colour: string) {
    this.page.fills.push({ colour, rects });
  }

  strokeLines(lines: readonly Line[], width: number) {
    this.page.strokes.push({ width, lines });
  }

  drawLogo(x: number, top: number, height: number) {
    this.page.logos.push({ x, top, height });
  }
}

/** The words a sheet's code follows on the recording canvas. */
export const CODE_LABEL = 'Sheet code';

/** The pages of a document as drawn on a recording canvas. */
export function layOut(data: WorksheetData): DrawnPage[] {
  const canvas = new RecordingCanvas();
  for (const drawPage of documentPages(data, canvas, CODE_LABEL)) drawPage(canvas);
  return canvas.pages;
}
