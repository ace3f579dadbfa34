// What saving each document proposes and what its failures say: a worksheet keeps its fixed file
// name and words; a monthly report is named for the child and the month, and speaks of a report.
import type { SaveDialogOptions } from '../../host/commands';
import type { TranslationKey } from '../../i18n';
import { reportFileName } from '../report/reportFileName';
import type { WorksheetData } from '../worksheetData';

export interface DocumentFailures {
  /** The document could not be drawn. */
  readonly render: TranslationKey;
  /** The dialog or the write failed. */
  readonly save: TranslationKey;
  /** There is no host to save to (a plain browser). */
  readonly noHost: TranslationKey;
}

export interface DocumentFile {
  readonly dialog: SaveDialogOptions;
  readonly failures: DocumentFailures;
}

const WORKSHEET: DocumentFile = {
  dialog: { defaultPath: 'exam.pdf', filters: [{ name: 'exam', extensions: ['pdf'] }] },
  failures: { render: 'error.worksheetRender', save: 'error.worksheetSave', noHost: 'error.worksheetNoHost' },
};

const REPORT_FAILURES: DocumentFailures = {
  render: 'error.reportRender',
  save: 'error.reportSave',
  noHost: 'error.reportNoHost',
};

export function documentFile(data: WorksheetData): DocumentFile {
  if (data.kind !== 'monthlyReport') return WORKSHEET;
  const { childName, month } = data.report;
  return {
    dialog: { defaultPath: reportFileName(childName, month), filters: [{ name: 'PDF', extensions: ['pdf'] }] },
    failures: REPORT_FAILURES,
  };
}
