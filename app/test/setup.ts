import '@testing-library/jest-dom/vitest';

// jsdom has no Worker: the worksheet worker is stood in for by one that draws each document on this
// thread, through the same job and replies as the real worker.
vi.mock('../worksheets/pdf/startRenderWorker', async () => {
  const { renderJob } = await import('../worksheets/pdf/renderJob');
  class InThreadWorker extends EventTarget {
    postMessage(request: Parameters<typeof renderJob>[0]) {
      void renderJob(request, (data) => this.dispatchEvent(new MessageEvent('message', { data })));
    }

    terminate() {}
  }
  return { createRenderWorker: () => new InThreadWorker() };
});
