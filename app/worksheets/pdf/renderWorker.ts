// The worksheet worker: draws each requested document and posts its progress and its bytes back.
import { buildWorksheetPdf } from './buildWorksheetPdf';
import type { RenderReply, RenderRequest } from './renderMessages';

// The application's types describe a window; in a worker, `self` posts like a Worker does.
const page = self as unknown as Pick<Worker, 'postMessage'>;
const reply = (message: RenderReply, transfer: Transferable[] = []) => page.postMessage(message, transfer);

self.addEventListener('message', ({ data: { id, data, resources } }: MessageEvent<RenderRequest>) => {
  buildWorksheetPdf(data, resources, { onProgress: (share) => reply({ id, share }) }).then(
    (bytes) => reply({ id, bytes }, [bytes.buffer]),
    (error: unknown) => reply({ id, error: String((error as Error).cause ?? error) }),
  );
});
