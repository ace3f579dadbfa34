// The page's side of the worksheet worker, with a stand-in worker that answers as the test says.
import { sheetCodeFromNumber } from '../sheetCode';
import type { WorksheetData } from '../worksheetData';
import type { RenderReply, RenderRequest } from './renderMessages';
import type { WorksheetResources } from './pdfCanvas';

class StandInWorker extends EventTarget {
  static started: StandInWorker[] = [];
  readonly requests: RenderRequest[] = [];
  terminated = false;

  constructor() {
    super();
    StandInWorker.started.push(this);
  }

  postMessage(request: RenderRequest) {
    this.requests.push(request);
  }

  reply(message: RenderReply) {
    this.dispatchEvent(new MessageEvent('message', { data: message }));
  }

  fail(message: string) {
    this.dispatchEvent(Object.assign(new Event('error'), { message }));
  }

  terminate() {
    this.terminated = true;
  }
}

// Starting the worker fails while this holds an error.
let startFailure: Error | null = null;
vi.mock('./startRenderWorker', () => ({
  createRenderWorker: () => {
    if (startFailure) throw startFailure;
    return new StandInWorker();
  },
}));

const sheet: WorksheetData = {
  kind: 'multiplication',
  code: sheetCodeFromNumber(3),
  problems: [{ number1: 12n, number2: 3n }], answers: [36n] };
const resources: WorksheetResources = {
  regular: new Uint8Array(1),
  medium: new Uint8Array(1),
  logo: new Uint8Array(1),
};
const locale = { language: 'kk-MN', created: new Date('2025-01-02T03:04:05Z'), sheetCodeLabel: 'Парақ коды' };

beforeEach(() => {
  vi.resetModules();
  StandInWorker.started = [];
  startFailure = null;
});

// The worker starts a turn after the first document is asked for.
const started = async (count: number) => {
  await vi.waitFor(() => expect(StandInWorker.started).toHaveLength(count));
  return StandInWorker.started[count - 1];
};

// Fresh modules for every test, so each starts without a worker.
const load = async () => ({
  render: (await import('./renderWorksheetPdf')).renderWorksheetPdf,
  WorksheetRenderError: (await import('./renderError')).WorksheetRenderError,
});

test('documents asked for together share one worker and each hears only its own progress and bytes', async () => {
  const { render } = await load();
  const progress: Record<string, number[]> = { first: [], second: [] };
  const first = render(sheet, resources, locale, { onProgress: (share) => progress.first.push(share) });
  const second = render(sheet, resources, locale, { onProgress: (share) => progress.second.push(share) });
  const worker = await started(1);
  await vi.waitFor(() => expect(worker.requests).toHaveLength(2));
  expect(StandInWorker.started).toHaveLength(1);
  const [one, two] = worker.requests.map((request) => request.id);
  expect(one).not.toBe(two);
  expect(worker.requests[0]).toMatchObject({ data: sheet, resources, locale });

  worker.reply({ id: two, share: 0.5 });
  worker.reply({ id: two, bytes: new Uint8Array([2]) });
  worker.reply({ id: one, share: 0.25 });
  worker.reply({ id: one, bytes: new Uint8Array([1]) });

  await expect(first).resolves.toEqual(new Uint8Array([1]));
  await expect(second).resolves.toEqual(new Uint8Array([2]));
  expect(progress).toEqual({ first: [0.25, 1], second: [0.5, 1] });
});

test('a document the worker could not draw rejects with a render error carrying its text', async () => {
  const { render, WorksheetRenderError } = await load();
  const document = render(sheet, resources, locale);
  const worker = await started(1);
  await vi.waitFor(() => expect(worker.requests).toHaveLength(1));
  worker.reply({ id: worker.requests[0].id, error: 'RangeError: bad glyph' });
  const error = await document.catch((caught: unknown) => caught);
  expect(error).toBeInstanceOf(WorksheetRenderError);
  expect(((error as Error).cause as Error).message).toBe('RangeError: bad glyph');
});

test('a worker that fails rejects every document it holds, and the next document starts another', async () => {
  const { render, WorksheetRenderError } = await load();
  const documents = Promise.allSettled([render(sheet, resources, locale), render(sheet, resources, locale)]);
  const broken = await started(1);
  broken.fail('out of memory');
  for (const outcome of await documents) {
    expect(outcome.status === 'rejected' && outcome.reason).toBeInstanceOf(WorksheetRenderError);
  }
  expect(broken.terminated).toBe(true);

  const next = render(sheet, resources, locale);
  const fresh = await started(2);
  await vi.waitFor(() => expect(fresh.requests).toHaveLength(1));
  fresh.reply({ id: fresh.requests[0].id, bytes: new Uint8Array([3]) });
  await expect(next).resolves.toEqual(new Uint8Array([3]));
});

test('a worker that cannot be started fails the documents waiting for it, and the next one tries again', async () => {
  const { render, WorksheetRenderError } = await load();
  startFailure = new DOMException('The operation is insecure.', 'SecurityError');
  const documents = await Promise.allSettled([render(sheet, resources, locale), render(sheet, resources, locale)]);
  for (const outcome of documents) {
    expect(outcome.status === 'rejected' && outcome.reason).toBeInstanceOf(WorksheetRenderError);
  }

  startFailure = null;
  const next = render(sheet, resources, locale);
  const worker = await started(1);
  await vi.waitFor(() => expect(worker.requests).toHaveLength(1));
  worker.reply({ id: worker.requests[0].id, bytes: new Uint8Array([4]) });
  await expect(next).resolves.toEqual(new Uint8Array([4]));
});
