// What the page and the worksheet worker say to each other; every message carries its request's
// number, so documents asked for one after another are told apart.
import type { WorksheetData } from '../worksheetData';
import type { WorksheetLocale } from './documentInfo';
import type { WorksheetResources } from './pdfCanvas';

export interface RenderRequest {
  readonly id: number;
  readonly data: WorksheetData;
  readonly resources: WorksheetResources;
  readonly locale: WorksheetLocale;
}

export type RenderReply =
  | { readonly id: number; readonly share: number }
  | { readonly id: number; readonly bytes: Uint8Array }
  | { readonly id: number; readonly error: string };
