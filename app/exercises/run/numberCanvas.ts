import { FIXED_FONT_PX, fixedFont, MEASURE_PX, type FlashFont, type Size, type TextExtent } from './flashFont';

const NUMBER_COLOUR = '#1A1F36';

const faceOf = (px: number) => `400 ${px}px Rubik`;

/** How large the numbers are set on a surface of the given size; `measure` reads texts at `MEASURE_PX`. */
export type FontSizing = (surface: Size, measure: (text: string) => TextExtent) => FlashFont;

/** A flashed number's text: its decimal digits, with a leading "-" when negative. */
export function flashText(value: bigint): string {
  return value.toString();
}

/**
 * Draws one number at a time on a canvas, centred on its measured width, with the face size and
 * baseline its sizing gives (250 px, baseline at (height + 250) / 2, unless told otherwise). The
 * canvas is only touched when a number is drawn or a shown one cleared, and when its size changed.
 */
export class NumberCanvas {
  private readonly context: CanvasRenderingContext2D;
  private width = 0;
  private height = 0;
  private ratio = 0;
  private font: FlashFont = { px: 0, baseline: 0 };
  private fitted = false;
  /** The number on the surface now, if any. */
  private shown: string | null = null;

  constructor(
    private readonly canvas: HTMLCanvasElement,
    private sizing: FontSizing = fixedFont,
  ) {
    const context = canvas.getContext('2d');
    if (!context) throw new Error('2d canvas unavailable');
    this.context = context;
  }

  /**
   * Matches the drawing buffer to the canvas's laid-out size and the screen's pixel density, sizes
   * the face for it and draws the shown number again. Nothing happens when none of these changed.
   */
  fitToBox(): void {
    const ratio = window.devicePixelRatio || 1;
    const { clientWidth: width, clientHeight: height } = this.canvas;
    if (this.fitted && width === this.width && height === this.height && ratio === this.ratio) return;
    this.fitted = true;
    this.width = width;
    this.height = height;
    this.ratio = ratio;
    this.canvas.width = Math.round(width * ratio);
    this.canvas.height = Math.round(height * ratio);
    this.context.setTransform(ratio, 0, 0, ratio, 0, 0);
    this.font = this.sizing({ width, height }, this.measure);
    this.context.font = faceOf(this.font.px);
    this.context.fillStyle = NUMBER_COLOUR;
    if (this.shown !== null) this.draw(this.shown);
  }

  /** Sizes the numbers another way from now on, the shown one included. */
  setSizing(sizing: FontSizing): void {
    if (sizing === this.sizing) return;
    this.sizing = sizing;
    this.fitted = false;
    this.fitToBox();
  }

  draw(text: string): void {
    this.context.clearRect(0, 0, this.width, this.height);
    const { width } = this.context.measureText(text);
    this.context.fillText(text, (this.width - width) / 2, this.font.baseline);
    this.shown = text;
  }

  clear(): void {
    if (this.shown === null) return;
    this.context.clearRect(0, 0, this.width, this.height);
    this.shown = null;
  }

  private readonly measure = (text: string): TextExtent => {
    this.context.font = faceOf(MEASURE_PX);
    const metrics = this.context.measureText(text);
    return {
      width: metrics.width,
      ascent: metrics.actualBoundingBoxAscent,
      descent: metrics.actualBoundingBoxDescent,
    };
  };
}

/** Asks the browser for the face the numbers are drawn in, so it is ready by the first number. */
export function preloadFlashFont(): void {
  document.fonts?.load(faceOf(FIXED_FONT_PX)).catch(() => undefined);
}
