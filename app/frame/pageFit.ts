import { CANVAS_MIN_HEIGHT, CANVAS_MIN_WIDTH, scaleToFit, type ScaleResult } from './scaleToFit';

/** The page's fit in the window as it is laid out now: its header's height and its canvas's size. */
export function measurePageFit(header: HTMLElement | null, canvas: HTMLElement): ScaleResult {
  return scaleToFit({
    windowWidth: window.innerWidth,
    windowHeight: window.innerHeight,
    headerHeight: header?.offsetHeight ?? 0,
    canvasWidth: canvas.offsetWidth || CANVAS_MIN_WIDTH,
    canvasHeight: canvas.offsetHeight || CANVAS_MIN_HEIGHT,
  });
}

/** The canvas's scale and the point it scales around. */
export function canvasPlacement(fit: ScaleResult): { transform: string; transformOrigin: string } {
  return {
    transform: `scale(${fit.scale})`,
    transformOrigin: fit.anchor === 'top' ? 'top center' : 'center center',
  };
}

/** The room below the header keeps a canvas taller than itself at its top. */
export function roomClassName(fit: ScaleResult): string {
  return fit.anchor === 'top' ? 'page-layout__room page-layout__room--top' : 'page-layout__room';
}
