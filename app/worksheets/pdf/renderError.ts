// What the page needs to know of a worksheet's drawing, kept apart from the drawing itself so the
// page's script carries no PDF writer: only the worker draws.
import type { TranslationKey } from '../../i18n';

export class WorksheetRenderError extends Error {
  readonly translationKey: TranslationKey = 'error.worksheetRender';

  constructor(cause: unknown) {
    super('the worksheet could not be made', { cause });
    this.name = 'WorksheetRenderError';
  }
}

export interface BuildOptions {
  /** Hears the share of pages drawn so far, from 0 to 1. */
  readonly onProgress?: (share: number) => void;
}
