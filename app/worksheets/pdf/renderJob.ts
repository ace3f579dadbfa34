// One document asked of the worksheet worker: drawn, with its progress and its bytes (or its
// failure) told through `reply`.
import { buildWorksheetPdf } from './buildWorksheetPdf';
import type { RenderReply, RenderRequest } from './renderMessages';

export type Reply = (message: RenderReply, transfer?: Transferable[]) => void;

export function renderJob({ id, data, resources, locale }: RenderRequest, reply: Reply): Promise<void> {
  const onProgress = (share: number) => reply({ id, share });
  return buildWorksheetPdf(data, resources, locale, { onProgress }).then(
    (bytes) => reply({ id, bytes }, [bytes.buffer]),
    (error: unknown) => reply({ id, error: String((error as Error).cause ?? error) }),
  );
}
