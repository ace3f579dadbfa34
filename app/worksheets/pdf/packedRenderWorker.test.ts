// @vitest-environment node
// Unpacking the worker's code as the page does, from a packed source made the way the build makes it.
import { resolveObjectURL } from 'node:buffer';
import { createRenderWorker } from './packedRenderWorker';

const { source } = vi.hoisted(() => ({ source: 'self.postMessage("ready"); // бодлого №1 ✓\n' }));
vi.unmock('./packedRenderWorker');
vi.mock('./renderWorker?packed-worker', async () => ({
  default: (await import('node:zlib')).gzipSync(source).toString('base64'),
}));

class RecordingWorker {
  static last: { address: string; options: WorkerOptions } | undefined;
  constructor(address: string, options: WorkerOptions) {
    RecordingWorker.last = { address, options };
  }
}

beforeEach(() => vi.stubGlobal('Worker', RecordingWorker));
afterEach(() => vi.unstubAllGlobals());

test('the worker runs the unpacked code as a module that gives its own address back', async () => {
  await createRenderWorker();
  const { address, options } = RecordingWorker.last!;
  expect(options).toEqual({ type: 'module' });
  const code = await resolveObjectURL(address)!.text();
  expect(code).toBe(`URL.revokeObjectURL(import.meta.url);\n${source}`);
});
