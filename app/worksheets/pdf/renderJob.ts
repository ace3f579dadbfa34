// One document asked of the worksheet worker: drawn, with its progress and its bytes (or its
// failure) told through `reply`.
import { buildWorksheetPdf } from './buildWorksheetPdf';
import type { RenderReply, RenderRequest } from './renderMessages';

export type Reply = (message: RenderReply, transfer?: Transferable[]) => void;

export function renderJob({ id, data, resources }: RenderRequest, reply: Reply): Promise<void> {
  return buildWorksheetPdf(data, resources, { onProgress: (share) => reply({ id, share }) }).then(
    (bytes) => reply({ id, bytes }, [bytes.buffer]),
    (error: unknown) => reply({ id, error: String((error as Error).cause ?? error) }),
  );
}
