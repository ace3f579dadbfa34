// Worksheets print tens of thousands of numbers, and shaping a text costs far more than drawing
// it. A worksheet face lays out text made only of digits and a few signs from glyphs looked up
// once, with the digits in their tabular form: all one width, so a number drawn in one call with
// character spacing puts every digit in its own cell. Any other text (titles, table headers) is
// shaped once and then reused.
import { create, type Font, type Glyph, type GlyphPosition, type GlyphRun } from 'fontkit';

const DIGITS = '0123456789';
const SIGNS = ')+=x-';

export interface WorksheetFace {
  readonly font: Font;
  /** The advance of every digit, in font units. */
  readonly digitAdvance: number;
}

/** pdfkit scales a run's positions in place, so each run handed out has positions of its own. */
function runOf(glyphs: Glyph[], positions: GlyphPosition[]): GlyphRun {
  return {
    glyphs,
    positions,
    get advanceWidth() {
      let width = 0;
      for (const position of positions) width += position.xAdvance;
      return width;
    },
  };
}

export function worksheetFace(bytes: Uint8Array): WorksheetFace {
  const font = create(bytes);
  const shape = font.layout.bind(font);
  // Glyphs of the plain characters by character code.
  const plain: Glyph[] = [];
  for (const character of DIGITS + SIGNS) {
    const features = DIGITS.includes(character) ? ['tnum'] : undefined;
    plain[character.charCodeAt(0)] = shape(character, features).glyphs[0];
  }

  const shaped = new Map<string, GlyphRun>();
  const shapedOnce = (text: string): GlyphRun => {
    let run = shaped.get(text);
    if (!run) {
      run = shape(text);
      shaped.set(text, run);
    }
    return runOf(run.glyphs, run.positions.map((position) => ({ ...position })));
  };

  font.layout = (text, features) => {
    if (features) return shape(text, features);
    const glyphs: Glyph[] = new Array(text.length);
    const positions: GlyphPosition[] = new Array(text.length);
    for (let index = 0; index < text.length; index += 1) {
      const glyph = plain[text.charCodeAt(index)];
      if (!glyph) return shapedOnce(text);
      glyphs[index] = glyph;
      positions[index] = { xAdvance: glyph.advanceWidth, yAdvance: 0, xOffset: 0, yOffset: 0 };
    }
    return runOf(glyphs, positions);
  };
  return { font, digitAdvance: plain['0'.charCodeAt(0)].advanceWidth };
}
