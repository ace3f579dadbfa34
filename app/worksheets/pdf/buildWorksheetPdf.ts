import type { WorksheetData } from '../worksheetData';
import type { WorksheetLocale } from './documentInfo';
import { documentPages, documentTitle } from './documents';
import { nextTurn } from './nextTurn';
import type { WorksheetResources } from './pdfCanvas';
import { type BuildOptions, WorksheetRenderError } from './renderError';

/** Drawing time between two turns given to the rest of the page. */
const SLICE_MS = 12;

/**
 * Makes a worksheet's PDF in memory. Pages are drawn a few at a time, each batch followed by a
 * turn of the event loop, so the screen stays responsive on ten thousand problems. Rejects with a
 * WorksheetRenderError, whose `translationKey` names the message to show.
 */
export async function buildWorksheetPdf(
  data: WorksheetData,
  resources: WorksheetResources,
  { sheetCodeLabel, ...locale }: WorksheetLocale,
  { onProgress }: BuildOptions = {},
): Promise<Uint8Array> {
  try {
    // The PDF writer and its font reader are a third of the bundle: evaluated on the first
    // worksheet, not at start.
    const { PdfCanvas } = await import('./pdfCanvas');
    const canvas = new PdfCanvas(resources, { ...locale, title: documentTitle(data) });
    const pages = documentPages(data, canvas, sheetCodeLabel);
    // Reading the fonts takes a slice of its own.
    await nextTurn();
    let sliceStart = performance.now();
    for (const [index, drawPage] of pages.entries()) {
      drawPage(canvas);
      if (performance.now() - sliceStart >= SLICE_MS) {
        onProgress?.((index + 1) / pages.length);
        await nextTurn();
        sliceStart = performance.now();
      }
    }
    const bytes = await canvas.finish();
    onProgress?.(1);
    return bytes;
  } catch (cause) {
    throw new WorksheetRenderError(cause);
  }
}
