// A worksheet from its data to a file the teacher picks: render, ask the save dialog, write.
import { hostAvailable } from '../../host/bridge';
import { saveDialog, writeFile } from '../../host/commands';
import type { TranslationKey } from '../../i18n';
import type { WorksheetLocale } from '../pdf/documentInfo';
import { WorksheetRenderError } from '../pdf/renderError';
import { renderWorksheetPdf } from '../pdf/renderWorksheetPdf';
import type { WorksheetData } from '../worksheetData';
import { documentFile } from './documentFile';
import { loadWorksheetResources } from './worksheetResources';

/** A save that went wrong, with the message to show. */
export class WorksheetSaveError extends Error {
  constructor(
    readonly translationKey: TranslationKey,
    cause?: unknown,
  ) {
    super('the worksheet could not be saved', { cause });
    this.name = 'WorksheetSaveError';
  }
}

/**
 * Renders the document, reporting the share drawn to `onProgress`, then saves it where the
 * teacher chooses, under the name documentFile proposes. Resolves false when the dialog was cancelled: nothing is written then. Every
 * failure rejects with a WorksheetRenderError or a WorksheetSaveError.
 */
export async function saveWorksheet(
  data: WorksheetData,
  locale: WorksheetLocale,
  onProgress?: (share: number) => void,
): Promise<boolean> {
  const { dialog, failures } = documentFile(data);
  // Checked first, so a browser learns at once rather than after the whole render.
  if (!hostAvailable()) throw new WorksheetSaveError(failures.noHost);
  const resources = await loadWorksheetResources().catch((cause: unknown) => {
    throw new WorksheetRenderError(cause);
  });
  const bytes = await renderWorksheetPdf(data, resources, locale, { onProgress });
  try {
    const path = await saveDialog(dialog);
    if (path === null) return false;
    await writeFile(path, bytes);
    return true;
  } catch (cause) {
    throw new WorksheetSaveError(failures.save, cause);
  }
}
