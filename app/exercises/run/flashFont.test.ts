import { FILL_SHARE, fillingFont, fixedFont, MEASURE_PX, type TextExtent } from './flashFont';

/**
 * Rubik-like proportions at MEASURE_PX: digits 0.6 em wide with ink 0.72 em above the baseline,
 * the minus 0.4 em wide with its ink in the middle of the digits' height.
 */
function measure(text: string): TextExtent {
  const em = MEASURE_PX;
  const glyphs = [...text].map((glyph) =>
    glyph === '-'
      ? { width: 0.4 * em, ascent: 0.4 * em, descent: -0.3 * em }
      : { width: 0.6 * em, ascent: 0.72 * em, descent: 0 },
  );
  return {
    width: glyphs.reduce((sum, glyph) => sum + glyph.width, 0),
    ascent: Math.max(...glyphs.map((glyph) => glyph.ascent)),
    descent: Math.max(...glyphs.map((glyph) => glyph.descent)),
  };
}

/** The ink box of a row set at `px`: the widest text's width, the tallest ascent and descent. */
function rowInk(texts: string[], px: number) {
  const extents = texts.map(measure);
  const scale = px / MEASURE_PX;
  const ascent = Math.max(...extents.map((extent) => extent.ascent)) * scale;
  const descent = Math.max(...extents.map((extent) => extent.descent)) * scale;
  const width = Math.max(...extents.map((extent) => extent.width)) * scale;
  return { width, height: ascent + descent, ascent, descent };
}

const projector = { width: 1920, height: 1080 };
const portrait = { width: 1080, height: 1920 };
const windowCanvas = { width: 1030, height: 670 };

describe('numbers filling their surface', () => {
  test.each([
    { name: 'one digit, wide screen', texts: ['7'], surface: projector, px: 1200, bound: 'height' },
    { name: 'five digits, wide screen', texts: ['12345', '678'], surface: projector, px: 576, bound: 'width' },
    { name: 'a minus makes the row wider, so smaller', texts: ['678', '-12345'], surface: projector, px: 508, bound: 'width' },
    { name: 'a short negative beside a longer positive: the longest decides', texts: ['-5', '4321'], surface: projector, px: 720, bound: 'width' },
    { name: 'one digit, tall screen', texts: ['7'], surface: portrait, px: 1620, bound: 'width' },
    { name: 'five digits, tall screen', texts: ['99999'], surface: portrait, px: 324, bound: 'width' },
    { name: 'two digits in the window', texts: ['12', '-3'], surface: windowCanvas, px: 744, bound: 'height' },
  ] as const)('$name: $px px, bound by the $bound', ({ texts, surface, px, bound }) => {
    const font = fillingFont(texts, surface, measure);
    expect(font.px).toBe(px);

    // The row's ink inside the share of the surface, and one pixel more overflows the bound side.
    const room = { width: surface.width * FILL_SHARE.width, height: surface.height * FILL_SHARE.height };
    const ink = rowInk([...texts], font.px);
    expect(ink.width).toBeLessThanOrEqual(room.width + 1e-9);
    expect(ink.height).toBeLessThanOrEqual(room.height + 1e-9);
    expect(rowInk([...texts], font.px + 1)[bound]).toBeGreaterThan(room[bound]);
    // The ink sits in the middle, top and bottom.
    expect(font.baseline + (ink.descent - ink.ascent) / 2).toBeCloseTo(surface.height / 2, 6);
  });

  test('a surface not laid out yet gets the smallest face, never none', () => {
    expect(fillingFont(['123'], { width: 0, height: 0 }, measure).px).toBe(1);
  });

  test('outside full screen the size is fixed: 250 px, baseline at (height + 250) / 2, whatever the row', () => {
    expect(fixedFont(windowCanvas)).toEqual({ px: 250, baseline: 460 });
    expect(fixedFont(projector)).toEqual({ px: 250, baseline: 665 });
  });
});
