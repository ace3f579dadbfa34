import { FONT_SIZE, HEADER_HEIGHT, MARGIN, PAGE } from './geometry';
import type { PageCanvas } from './pageCanvas';

/** Starts a worksheet page: the logo at the left, the title at the right. Returns its bottom. */
export function startWorksheetPage(canvas: PageCanvas, title: string): number {
  canvas.addPage();
  canvas.drawLogo(MARGIN.side, MARGIN.top, HEADER_HEIGHT);
  const middle = MARGIN.top + HEADER_HEIGHT / 2;
  canvas.textRight('Medium', FONT_SIZE.title, title, PAGE.width - MARGIN.side, middle);
  return MARGIN.top + HEADER_HEIGHT;
}
