// Worksheets are drawn in a worker, away from the page's thread: the screen stays responsive, and
// the drawing's short-lived garbage fills the worker's small heap, which is collected as it goes,
// instead of growing the page's (bench/worksheet_pdf measures a peak several times lower on 10,000
// problems). One worker serves every document of the run, so its code is compiled once.
import type { WorksheetData } from '../worksheetData';
import type { WorksheetLocale } from './documentInfo';
import type { WorksheetResources } from './pdfCanvas';
import { type BuildOptions, WorksheetRenderError } from './renderError';
import type { RenderReply, RenderRequest } from './renderMessages';
import { createRenderWorker } from './startRenderWorker';

interface Job {
  readonly resolve: (bytes: Uint8Array) => void;
  readonly reject: (error: WorksheetRenderError) => void;
  readonly onProgress?: (share: number) => void;
}

const jobs = new Map<number, Job>();
let worker: Promise<Worker> | undefined;
let lastId = 0;

function settle(reply: RenderReply) {
  const job = jobs.get(reply.id);
  if (!job) return;
  if ('share' in reply) {
    job.onProgress?.(reply.share);
    return;
  }
  jobs.delete(reply.id);
  if ('bytes' in reply) {
    job.onProgress?.(1);
    job.resolve(reply.bytes);
  } else {
    job.reject(new WorksheetRenderError(new Error(reply.error)));
  }
}

/** Fails every document waiting for the worker; the next document starts a new one. */
function failAll(cause: unknown) {
  worker = undefined;
  for (const job of jobs.values()) job.reject(new WorksheetRenderError(cause));
  jobs.clear();
}

async function startWorker(): Promise<Worker> {
  const started = createRenderWorker();
  started.addEventListener('message', ({ data }: MessageEvent<RenderReply>) => settle(data));
  started.addEventListener('error', (event) => {
    started.terminate();
    failAll(new Error(event.message));
  });
  return started;
}

/** Makes a worksheet's PDF as buildWorksheetPdf does, in the worker. */
export function renderWorksheetPdf(
  data: WorksheetData,
  resources: WorksheetResources,
  locale: WorksheetLocale,
  { onProgress }: BuildOptions = {},
): Promise<Uint8Array> {
  const running = (worker ??= startWorker());
  const id = ++lastId;
  const request: RenderRequest = { id, data, resources, locale };
  return new Promise((resolve, reject) => {
    jobs.set(id, { resolve, reject, onProgress });
    running.then((started) => started.postMessage(request), failAll);
  });
}
