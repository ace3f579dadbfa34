// The parts of pdfkit and fontkit the worksheets use; neither package ships its own types.

declare module 'fontkit' {
  export interface Glyph {
    readonly id: number;
    readonly advanceWidth: number;
    readonly codePoints: readonly number[];
  }

  export interface GlyphPosition {
    xAdvance: number;
    yAdvance: number;
    xOffset: number;
    yOffset: number;
  }

  export interface GlyphRun {
    readonly glyphs: Glyph[];
    readonly positions: GlyphPosition[];
    readonly advanceWidth: number;
  }

  export interface Font {
    readonly unitsPerEm: number;
    layout(text: string, features?: readonly string[]): GlyphRun;
  }

  export function create(buffer: Uint8Array): Font;
}

declare module 'pdfkit' {
  import type { Font } from 'fontkit';

  export interface PdfImage {
    readonly width: number;
    readonly height: number;
  }

  export interface TextOptions {
    lineBreak?: boolean;
    characterSpacing?: number;
    baseline?: 'top' | 'middle' | 'alphabetic' | 'bottom';
  }

  /** The document information dictionary; pdfkit fills in the rest. */
  export interface DocumentInformation {
    Title?: string;
    Creator?: string;
    CreationDate?: Date;
  }

  export interface DocumentOptions {
    size?: string;
    margin?: number;
    autoFirstPage?: boolean;
    /** null: no default face, so no standard font is ever loaded. */
    font?: null;
    fontLayoutCache?: boolean;
    info?: DocumentInformation;
    /** The document's language, a BCP 47 tag. */
    lang?: string;
    /** Whether a viewer shows the title rather than the file's name. */
    displayTitle?: boolean;
  }

  export class PDFDocument {
    constructor(options?: DocumentOptions);
    addPage(options?: { size?: string; margin?: number }): this;
    registerFont(name: string, src: Uint8Array | Font): this;
    font(name: string, size?: number): this;
    fontSize(size: number): this;
    currentLineHeight(includeGap?: boolean): number;
    widthOfString(text: string, options?: TextOptions): number;
    text(text: string, x: number, y: number, options?: TextOptions): this;
    save(): this;
    restore(): this;
    rect(x: number, y: number, width: number, height: number): this;
    moveTo(x: number, y: number): this;
    lineTo(x: number, y: number): this;
    lineWidth(width: number): this;
    fill(colour: string): this;
    stroke(colour: string): this;
    fillColor(colour: string): this;
    openImage(src: Uint8Array): PdfImage;
    image(src: PdfImage, x: number, y: number, options?: { height?: number }): this;
    on(event: 'data', listener: (chunk: Uint8Array) => void): this;
    on(event: 'end', listener: () => void): this;
    on(event: 'error', listener: (error: unknown) => void): this;
    end(): void;
  }

  export default PDFDocument;
}
