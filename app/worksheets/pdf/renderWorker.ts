// The worksheet worker: draws each requested document and posts its progress and its bytes back.
import type { RenderRequest } from './renderMessages';
import { renderJob } from './renderJob';

// The application's types describe a window; in a worker, `self` posts like a Worker does.
const page = self as unknown as Pick<Worker, 'postMessage'>;

self.addEventListener('message', ({ data }: MessageEvent<RenderRequest>) => {
  void renderJob(data, (message, transfer = []) => page.postMessage(message, transfer));
});
