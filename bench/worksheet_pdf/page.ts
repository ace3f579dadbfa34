// Injected into the application's page in the test build's web view, so every renderer runs in
// the same web process, with the same engine, beside the same running application. The
// application's own worksheet code (its worker included) is bundled from its sources; the
// yardsticks are the naive layout over plain jsPDF and plain pdfkit, drawn on the page's thread.
import { directWorksheet, newSheetCode, renderWorksheetPdf, type WorksheetData } from '../../app/worksheets';
import { loadWorksheetResources } from '../../app/worksheets/screen/worksheetResources';
import { saveDialog, writeFile } from '../../app/host/commands';
import { allDigitsSelected } from '../../app/store/digits';
import { drawNaive } from './naiveLayout';
import { jsPdfWriter, pdfkitWriter } from './plainWriters';

export type Renderer = 'app' | 'jspdf' | 'pdfkit';

/** `rows` rows of 100 problems, the default row's four-digit by four-digit numbers. */
function worksheet(rows: number): Extract<WorksheetData, { kind: 'multiplication' }> {
  const row = { problemCount: 100, multiplierDigit: 4, multiplierDigit2: 4, numbers: allDigitsSelected() };
  const outcome = directWorksheet('multiplication', {
    multiplicationSettings: Array.from({ length: rows }, () => row),
    addition10Settings: [],
    humanCalendarSettings: [],
  }, newSheetCode());
  if (outcome.error || outcome.data.kind !== 'multiplication') throw new Error(`no worksheet: ${outcome.error}`);
  return outcome.data;
}

export interface Rendered {
  ms: number;
  size: number;
}

let lastDocument: Uint8Array | null = null;

/** One document from the settings rows to its bytes, fonts read as the application reads them. */
async function render(renderer: Renderer, rows: number): Promise<Rendered> {
  lastDocument = null;
  const started = performance.now();
  const resources = await loadWorksheetResources();
  const data = worksheet(rows);
  const bytes =
    renderer === 'app'
      ? await renderWorksheetPdf(data, resources, { language: 'mn-MN', created: new Date(), sheetCodeLabel: 'Хуудасны код' })
      : await drawNaive(renderer === 'jspdf' ? jsPdfWriter(resources) : pdfkitWriter(resources), data);
  const ms = performance.now() - started;
  lastDocument = bytes;
  return { ms, size: bytes.length };
}

let chosen: Promise<string | null> | null = null;

/** Opens the save dialog; the benchmark answers it from outside. */
function askForPath(): void {
  chosen = saveDialog({ defaultPath: 'exam.pdf', filters: [{ name: 'exam', extensions: ['pdf'] }] });
}

/** The latest document written through the bridge to the path the dialog returned. */
async function writeLast(): Promise<Rendered & { path: string }> {
  const path = await chosen;
  if (!path || !lastDocument) throw new Error('no path chosen or no document rendered');
  const started = performance.now();
  await writeFile(path, lastDocument);
  return { ms: performance.now() - started, size: lastDocument.length, path };
}

declare global {
  interface Window {
    worksheetBench?: { render: typeof render; askForPath: typeof askForPath; writeLast: typeof writeLast };
  }
}

window.worksheetBench = { render, askForPath, writeLast };
