// Saving through a stand-in host: the dialog's options, what is written, and every way it fails.
import { type FakeCommand, type FakeHost, installFakeHost } from '../../test/fakeHost';
import { serveAppFiles } from '../../test/servedFiles';
import { WorksheetRenderError } from '../pdf/renderError';
import { sheetCodeFromNumber } from '../sheetCode';
import type { WorksheetData } from '../worksheetData';
import { saveWorksheet, WorksheetSaveError } from './saveWorksheet';

const sheet: WorksheetData = {
  kind: 'multiplication',
  code: sheetCodeFromNumber(3),
  problems: [{ number1: 1234n, number2: 56n }],
  answers: [69104n],
};
const CHOSEN = '/home/teacher/Downloads/exam.pdf';
const locale = { language: 'en-US', created: new Date(), sheetCodeLabel: 'Sheet code' };

let host: FakeHost | undefined;
beforeEach(() => serveAppFiles());
afterEach(() => {
  host?.uninstall();
  host = undefined;
  vi.unstubAllGlobals();
});

const commands = () => host!.sent.map(({ module, message }) => `${module}.${message.cmd}`);

test('renders with progress, proposes exam.pdf with a pdf filter, and writes the PDF to the chosen file', async () => {
  host = installFakeHost({ 'Dialog.saveDialog': () => CHOSEN, 'Fs.writeFile': () => null });
  const progress: number[] = [];

  await expect(saveWorksheet(sheet, locale, (share) => progress.push(share))).resolves.toBe(true);

  expect(progress.at(-1)).toBe(1);
  expect(commands()).toEqual(['Dialog.saveDialog', 'Fs.writeFile']);
  expect(host.sent[0].message.options).toEqual({
    defaultPath: 'exam.pdf',
    filters: [{ name: 'exam', extensions: ['pdf'] }],
  });
  const { path, contents } = host.sent[1].message;
  expect(path).toBe(CHOSEN);
  const text = Buffer.from(contents as string, 'base64').toString('latin1');
  expect(text.startsWith('%PDF-')).toBe(true);
  expect(text.trimEnd().endsWith('%%EOF')).toBe(true);
});

test('a cancelled dialog writes nothing', async () => {
  host = installFakeHost({ 'Dialog.saveDialog': () => null, 'Fs.writeFile': () => null });
  await expect(saveWorksheet(sheet, locale)).resolves.toBe(false);
  expect(commands()).toEqual(['Dialog.saveDialog']);
});

test.each<{ name: string; commands: Record<string, FakeCommand> }>([
  {
    name: 'a write the host refuses',
    commands: {
      'Dialog.saveDialog': () => CHOSEN,
      'Fs.writeFile': () => {
        throw new Error('No space left on device');
      },
    },
  },
  {
    name: 'a dialog that fails',
    commands: {
      'Dialog.saveDialog': () => {
        throw new Error('the dialog could not be shown');
      },
    },
  },
])('$name ends in the translated save message', async ({ commands: answers }) => {
  host = installFakeHost(answers);
  const failure = await saveWorksheet(sheet, locale).catch((error: unknown) => error);
  expect(failure).toBeInstanceOf(WorksheetSaveError);
  expect(failure).toMatchObject({ translationKey: 'error.worksheetSave' });
});

test('without a host (a plain browser) it fails at once, before any drawing', async () => {
  await expect(saveWorksheet(sheet, locale)).rejects.toMatchObject({ translationKey: 'error.worksheetNoHost' });
  expect(fetch).not.toHaveBeenCalled();
});

test('fonts that cannot be read fail the render, and no dialog opens', async () => {
  host = installFakeHost({ 'Dialog.saveDialog': () => CHOSEN });
  serveAppFiles(['/fonts/Rubik-Medium.ttf']);

  const failure = await saveWorksheet(sheet, locale).catch((error: unknown) => error);
  expect(failure).toBeInstanceOf(WorksheetRenderError);
  expect(failure).toMatchObject({ translationKey: 'error.worksheetRender' });
  expect(commands()).toEqual([]);
});
