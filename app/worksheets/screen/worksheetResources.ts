import type { WorksheetResources } from '../pdf/pdfCanvas';

/** Where the application serves the files a worksheet embeds. */
export const WORKSHEET_RESOURCE_PATHS = {
  regular: '/fonts/Rubik-Regular.ttf',
  medium: '/fonts/Rubik-Medium.ttf',
  logo: '/images/logo2.png',
} as const;

async function bytesAt(path: string): Promise<Uint8Array> {
  const response = await fetch(path);
  if (!response.ok) throw new Error(`${path} answered ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
}

/** The fonts and the logo, read from the application's own files for every document. */
export async function loadWorksheetResources(): Promise<WorksheetResources> {
  const { regular, medium, logo } = WORKSHEET_RESOURCE_PATHS;
  const [regularBytes, mediumBytes, logoBytes] = await Promise.all([regular, medium, logo].map(bytesAt));
  return { regular: regularBytes, medium: mediumBytes, logo: logoBytes };
}
