// The drawing calls the worksheet pages need, over one pdfkit document built in memory.
import PDFDocument, { type PdfImage } from 'pdfkit';
import { type DocumentInfo, documentInfoOptions } from './documentInfo';
import type { Face, Line, PageCanvas, Rect } from './pageCanvas';
import { worksheetFace } from './worksheetFace';

export interface WorksheetResources {
  /** Rubik-Regular.ttf */
  readonly regular: Uint8Array;
  /** Rubik-Medium.ttf */
  readonly medium: Uint8Array;
  /** The logo of the header row, PNG. */
  readonly logo: Uint8Array;
}

export class PdfCanvas implements PageCanvas {
  private readonly doc: PDFDocument;
  private readonly logo: PdfImage;
  private readonly digitWidth: (size: number) => number;
  private readonly bytes: Promise<Uint8Array>;
  private face: Face | null = null;
  private size = 0;

  constructor(resources: WorksheetResources, info: DocumentInfo) {
    // The faces keep what is worth keeping (see worksheetFace); a cache of every number would only
    // grow.
    this.doc = new PDFDocument({
      autoFirstPage: false,
      font: null,
      fontLayoutCache: false,
      ...documentInfoOptions(info),
    });
    this.bytes = collect(this.doc);
    // Only finish() awaits the bytes: a document given up half-way must not leave an unhandled
    // rejection behind.
    this.bytes.catch(() => undefined);
    const regular = worksheetFace(resources.regular);
    this.doc.registerFont('Regular', regular.font);
    this.doc.registerFont('Medium', worksheetFace(resources.medium).font);
    this.digitWidth = (size) => (regular.digitAdvance / regular.font.unitsPerEm) * size;
    this.logo = this.doc.openImage(resources.logo);
  }

  addPage(): void {
    this.doc.addPage({ size: 'A4', margin: 0 });
    // pdfkit forgets the face with every page.
    this.face = null;
  }

  private use(face: Face, size: number): PDFDocument {
    if (face !== this.face) {
      this.doc.font(face, size);
      this.face = face;
      this.size = size;
    } else if (size !== this.size) {
      this.doc.fontSize(size);
      this.size = size;
    }
    return this.doc;
  }

  width(face: Face, size: number, text: string): number {
    return this.use(face, size).widthOfString(text);
  }

  lineHeight(face: Face, size: number): number {
    return this.use(face, size).currentLineHeight();
  }

  text(face: Face, size: number, text: string, x: number, middle: number): void {
    this.use(face, size).text(text, x, middle, { lineBreak: false, baseline: 'middle' });
  }

  textRight(face: Face, size: number, text: string, right: number, middle: number): void {
    this.text(face, size, text, right - this.width(face, size, text), middle);
  }

  textCentred(face: Face, size: number, text: string, cell: Rect): void {
    const x = cell.x + (cell.width - this.width(face, size, text)) / 2;
    this.text(face, size, text, x, cell.y + cell.height / 2);
  }

  /** One text call whose character spacing widens every digit's advance to the cell. */
  digitCells(text: string, size: number, cell: number, right: number, middle: number): void {
    const digit = this.digitWidth(size);
    const x = right - text.length * cell + (cell - digit) / 2;
    this.use('Regular', size).text(text, x, middle, {
      lineBreak: false,
      baseline: 'middle',
      characterSpacing: cell - digit,
    });
  }

  /** All rectangles in one fill; text keeps its black. */
  fillRects(rects: readonly Rect[], colour: string): void {
    if (rects.length === 0) return;
    this.doc.save();
    for (const { x, y, width, height } of rects) this.doc.rect(x, y, width, height);
    this.doc.fill(colour).restore();
  }

  /** All lines in one stroke. */
  strokeLines(lines: readonly Line[], width: number, colour: string): void {
    if (lines.length === 0) return;
    this.doc.save().lineWidth(width);
    for (const [x1, y1, x2, y2] of lines) this.doc.moveTo(x1, y1).lineTo(x2, y2);
    this.doc.stroke(colour).restore();
  }

  drawLogo(x: number, top: number, height: number): void {
    this.doc.image(this.logo, x, top, { height });
  }

  /** Ends the document; resolves with all its bytes. */
  finish(): Promise<Uint8Array> {
    this.doc.end();
    return this.bytes;
  }
}

function collect(doc: PDFDocument): Promise<Uint8Array> {
  return new Promise((resolve, reject) => {
    const chunks: Uint8Array[] = [];
    doc.on('data', (chunk) => chunks.push(chunk));
    doc.on('error', reject);
    doc.on('end', () => {
      const bytes = new Uint8Array(chunks.reduce((sum, chunk) => sum + chunk.length, 0));
      let offset = 0;
      for (const chunk of chunks) {
        bytes.set(chunk, offset);
        offset += chunk.length;
      }
      resolve(bytes);
    });
  });
}
