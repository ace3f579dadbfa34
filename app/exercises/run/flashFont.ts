/** The face size of the flashed numbers where they are not sized to their surface. */
export const FIXED_FONT_PX = 250;

/** The face size at which texts are measured for `fillingFont`; sizes scale from it linearly. */
export const MEASURE_PX = 100;

/** Share of the surface's width and height that the row's largest ink may take up. */
export const FILL_SHARE = { width: 0.9, height: 0.8 } as const;

export interface Size {
  readonly width: number;
  readonly height: number;
}

/** A text's advance width and its ink above and below the baseline, at `MEASURE_PX`. */
export interface TextExtent {
  readonly width: number;
  readonly ascent: number;
  readonly descent: number;
}

/** The face size in CSS pixels, and where the baseline lies from the surface's top. */
export interface FlashFont {
  readonly px: number;
  readonly baseline: number;
}

/** 250 px, the baseline at (height + 250) / 2, whatever the numbers. */
export function fixedFont(surface: Size): FlashFont {
  return { px: FIXED_FONT_PX, baseline: (surface.height + FIXED_FONT_PX) / 2 };
}

/**
 * The largest whole size at which every text of the row fits the surface's share, so that the
 * numbers of one row keep one size; the baseline puts the row's tallest ink in the middle.
 */
export function fillingFont(texts: readonly string[], surface: Size, measure: (text: string) => TextExtent): FlashFont {
  const extents = texts.map(measure);
  const width = Math.max(0, ...extents.map((extent) => extent.width));
  const ascent = Math.max(0, ...extents.map((extent) => extent.ascent));
  const descent = Math.max(0, ...extents.map((extent) => extent.descent));
  const limits = [
    width > 0 ? (surface.width * FILL_SHARE.width) / width : Infinity,
    ascent + descent > 0 ? (surface.height * FILL_SHARE.height) / (ascent + descent) : Infinity,
  ];
  const scale = Math.min(...limits);
  // A surface not laid out yet (no size) still gets a face that can be set.
  const px = Number.isFinite(scale) ? Math.max(1, Math.floor(scale * MEASURE_PX)) : FIXED_FONT_PX;
  const inkMiddle = ((ascent - descent) / 2) * (px / MEASURE_PX);
  return { px, baseline: surface.height / 2 + inkMiddle };
}
