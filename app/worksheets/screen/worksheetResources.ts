import { WORKSHEET_RESOURCE_PATHS } from '../pdf/buildWorksheetPdf';
import type { WorksheetResources } from '../pdf/pdfCanvas';

async function bytesAt(path: string): Promise<Uint8Array> {
  const response = await fetch(path);
  if (!response.ok) throw new Error(`${path} answered ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
}

let loading: Promise<WorksheetResources> | null = null;

/** The fonts and the logo, fetched once per page; a failed fetch is tried again next time. */
export function loadWorksheetResources(): Promise<WorksheetResources> {
  loading ??= (async () => {
    const [regular, medium, logo] = await Promise.all(
      [WORKSHEET_RESOURCE_PATHS.regular, WORKSHEET_RESOURCE_PATHS.medium, WORKSHEET_RESOURCE_PATHS.logo].map(bytesAt),
    );
    return { regular, medium, logo };
  })().catch((error: unknown) => {
    loading = null;
    throw error;
  });
  return loading;
}
