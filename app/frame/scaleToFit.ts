/** The smallest design canvas; content may make it larger. */
export const CANVAS_MIN_WIDTH = 1080;
export const CANVAS_MIN_HEIGHT = 720;

export interface ScaleInput {
  windowWidth: number;
  windowHeight: number;
  headerHeight: number;
  canvasWidth: number;
  canvasHeight: number;
}

export interface ScaleResult {
  scale: number;
  /** 'top' when the canvas is taller than the room below the header, so its top stays visible. */
  anchor: 'top' | 'center';
}

/**
 * The smallest factor used: a window with no room below the header (or none at all) still gets a
 * positive one, since zero hides the page and a negative factor mirrors it.
 */
export const MIN_SCALE = 0.05;

/** Fits the canvas into the area below the header; the factor may exceed 1 on a large window. */
export function scaleToFit({
  windowWidth,
  windowHeight,
  headerHeight,
  canvasWidth,
  canvasHeight,
}: ScaleInput): ScaleResult {
  const available = windowHeight - headerHeight;
  return {
    scale: Math.max(MIN_SCALE, Math.min(available / canvasHeight, windowWidth / canvasWidth)),
    anchor: available < canvasHeight ? 'top' : 'center',
  };
}
