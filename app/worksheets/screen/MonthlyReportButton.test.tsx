import { act, fireEvent, screen, within } from '@testing-library/react';
import { recordRuns, type FixtureRun } from '../../exercises/statistics/testing/practisedMonth';
import { MessageDialog } from '../../frame';
import type { CommandBody } from '../../host/bridge';
import en from '../../i18n/catalogues/en-us.json';
import { type FakeHost, installFakeHost } from '../../test/fakeHost';
import { renderWithProviders } from '../../test/render';
import { serveAppFiles } from '../../test/servedFiles';
import { WorksheetRenderError, type BuildOptions } from '../pdf/renderError';
import type { WorksheetData } from '../worksheetData';
import { MonthlyReportButton } from './MonthlyReportButton';

/** One document asked of the stand-in renderer; the test finishes or fails it. */
interface Render {
  readonly data: WorksheetData;
  readonly onProgress?: (share: number) => void;
  finish(bytes: Uint8Array): void;
  fail(error: unknown): void;
}

// The page's drawing has tests of its own; the stand-in lets the test see what was asked.
const renderer = vi.hoisted(() => {
  const asked: ((render: Render) => void)[] = [];
  const ready: Render[] = [];
  return {
    next: () => new Promise<Render>((resolve) => (ready.length ? resolve(ready.shift()!) : asked.push(resolve))),
    renderWorksheetPdf: (data: WorksheetData, _resources: unknown, _locale: unknown, options: BuildOptions = {}) =>
      new Promise<Uint8Array>((finish, fail) => {
        const render = { data, onProgress: options.onProgress, finish, fail };
        const waiting = asked.shift();
        if (waiting) waiting(render);
        else ready.push(render);
      }),
  };
});
vi.mock('../pdf/renderWorksheetPdf', () => ({ renderWorksheetPdf: renderer.renderWorksheetPdf }));

// Today is 2 March 2026: February and January lie behind it.
const NOW = new Date(2026, 2, 2, 12);
const RUNS: FixtureRun[] = [
  { daysAgo: 40, programKey: 'addition', minutes: 20, answers: { correct: 9, wrong: 1 } },
  { daysAgo: 2, programKey: 'addition', minutes: 31, answers: { correct: 10, wrong: 2 } },
  { daysAgo: 1, programKey: 'finger', minutes: 15 },
];

let host: FakeHost | undefined;
beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'], now: NOW });
  serveAppFiles();
});
afterEach(() => {
  host?.uninstall();
  host = undefined;
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

function renderButton() {
  renderWithProviders(
    <>
      <MonthlyReportButton userId="st-1" childName="Saran Bold" />
      <MessageDialog />
    </>,
    {
      preloadedState: {
        general: { exercise: null, program: null, sound: false, language: 'en-us', mode: 'student' },
        ...recordRuns('st-1', NOW, { runs: RUNS }),
      },
    },
  );
}

const openMenu = () => fireEvent.click(screen.getByRole('button', { name: en.report.monthlyReport }));
const choose = (month: string) => fireEvent.click(screen.getByRole('menuitem', { name: month }));

test('the months offered: this one, then each earlier month with practice, latest first', () => {
  renderButton();
  openMenu();
  const menu = screen.getByRole('menu', { name: en.report.chooseMonth });
  expect(within(menu).getAllByRole('menuitem').map((item) => item.textContent)).toEqual([
    'March 2026',
    'February 2026',
    'January 2026',
  ]);
});

test("the month chosen is drawn with its progress on the button, then saved under the child's name", async () => {
  const dialogs: CommandBody[] = [];
  const written: CommandBody[] = [];
  host = installFakeHost({
    'Dialog.saveDialog': (message) => {
      dialogs.push(message);
      return '/home/teacher/report.pdf';
    },
    'Fs.writeFile': (message) => {
      written.push(message);
      return null;
    },
  });
  renderButton();
  openMenu();
  choose('February 2026');
  const render = await renderer.next();
  expect(render.data).toMatchObject({
    kind: 'monthlyReport',
    report: { childName: 'Saran Bold', month: '2026-02', texts: { monthName: 'February 2026' } },
  });
  act(() => render.onProgress?.(0.4));
  expect(screen.getByRole('button', { name: `${en.report.monthlyReport} 40%` })).toBeInTheDocument();

  await act(async () => render.finish(new TextEncoder().encode('%PDF-report')));
  await vi.waitFor(() => expect(written).toHaveLength(1));
  expect(dialogs[0].options).toEqual({
    defaultPath: 'Saran Bold 2026-02.pdf',
    filters: [{ name: 'PDF', extensions: ['pdf'] }],
  });
  expect(written[0]).toMatchObject({ path: '/home/teacher/report.pdf', contents: btoa('%PDF-report') });
  // Saved: the button shows its name alone again.
  expect(await screen.findByRole('button', { name: en.report.monthlyReport })).toBeInTheDocument();
});

const refusingWrite = {
  'Dialog.saveDialog': () => '/home/teacher/report.pdf',
  'Fs.writeFile': () => {
    throw new Error('No space left on device');
  },
};

test.each([
  { name: 'a drawing that fails', commands: {}, failDrawing: true, message: en.error.reportRender },
  { name: 'a file that cannot be written', commands: refusingWrite, failDrawing: false, message: en.error.reportSave },
  { name: 'a browser without the program', commands: null, failDrawing: false, message: en.error.reportNoHost },
])('$name: the report says so in its own words', async ({ commands, failDrawing, message }) => {
  if (commands) host = installFakeHost(commands);
  renderButton();
  openMenu();
  choose('March 2026');
  const render = commands ? await renderer.next() : null;
  if (failDrawing) await act(async () => render!.fail(new WorksheetRenderError(new Error('out of memory'))));
  else await act(async () => render?.finish(new TextEncoder().encode('%PDF-report')));
  expect(await screen.findByRole('dialog')).toHaveTextContent(message);
});
