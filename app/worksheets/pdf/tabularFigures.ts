// Worksheets print tens of thousands of numbers. Shaping each one anew costs far more than
// drawing it, and the digits must all be one width so that a number drawn in one call, with
// character spacing, puts every digit in its own cell. This face lays out text made only of
// digits and a few signs from cached glyphs, the digits in their tabular form; any other text
// is shaped as usual.
import { create, type Font, type Glyph } from 'fontkit';

const PLAIN_TEXT = /^[0-9)+=x-]*$/;
const DIGIT = /[0-9]/;

export interface TabularFace {
  readonly font: Font;
  /** The advance of every digit, in font units. */
  readonly digitAdvance: number;
}

export function tabularFace(bytes: Uint8Array): TabularFace {
  const font = create(bytes);
  const shape = font.layout.bind(font);
  const glyphs = new Map<string, Glyph>();
  const glyphOf = (character: string): Glyph => {
    let glyph = glyphs.get(character);
    if (!glyph) {
      glyph = shape(character, DIGIT.test(character) ? ['tnum'] : undefined).glyphs[0];
      glyphs.set(character, glyph);
    }
    return glyph;
  };
  font.layout = (text, features) => {
    if (features || !PLAIN_TEXT.test(text)) return shape(text, features);
    const run = Array.from(text, glyphOf);
    // pdfkit scales the positions in place: every run gets its own.
    const positions = run.map((glyph) => ({
      xAdvance: glyph.advanceWidth,
      yAdvance: 0,
      xOffset: 0,
      yOffset: 0,
    }));
    return {
      glyphs: run,
      positions,
      get advanceWidth() {
        return positions.reduce((sum, position) => sum + position.xAdvance, 0);
      },
    };
  };
  return { font, digitAdvance: glyphOf('0').advanceWidth };
}
