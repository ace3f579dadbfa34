const FONT_PX = 250;
const FONT = `400 ${FONT_PX}px Rubik`;
const NUMBER_COLOUR = '#1A1F36';

/** A flashed number's text: its decimal digits, with a leading "-" when negative. */
export function flashText(value: bigint): string {
  return value.toString();
}

/**
 * Draws one number at a time on a canvas, centred on its measured width with the baseline at
 * (height + 250) / 2. The canvas is only touched when a number is drawn or a shown one cleared.
 */
export class NumberCanvas {
  private readonly context: CanvasRenderingContext2D;
  private width = 0;
  private height = 0;
  private blank = true;

  constructor(private readonly canvas: HTMLCanvasElement) {
    const context = canvas.getContext('2d');
    if (!context) throw new Error('2d canvas unavailable');
    this.context = context;
  }

  /** Matches the drawing buffer to the canvas's laid-out size and the screen's pixel density. */
  fitToBox(): void {
    const ratio = window.devicePixelRatio || 1;
    this.width = this.canvas.clientWidth;
    this.height = this.canvas.clientHeight;
    this.canvas.width = Math.round(this.width * ratio);
    this.canvas.height = Math.round(this.height * ratio);
    this.context.setTransform(ratio, 0, 0, ratio, 0, 0);
    this.context.font = FONT;
    this.context.fillStyle = NUMBER_COLOUR;
    this.blank = true;
  }

  draw(text: string): void {
    this.context.clearRect(0, 0, this.width, this.height);
    const { width } = this.context.measureText(text);
    this.context.fillText(text, (this.width - width) / 2, (this.height + FONT_PX) / 2);
    this.blank = false;
  }

  clear(): void {
    if (this.blank) return;
    this.context.clearRect(0, 0, this.width, this.height);
    this.blank = true;
  }
}

/** Asks the browser for the face the numbers are drawn in, so it is ready by the first number. */
export function preloadFlashFont(): void {
  document.fonts?.load(FONT).catch(() => undefined);
}
