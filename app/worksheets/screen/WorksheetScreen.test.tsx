import { act, fireEvent, screen, within } from '@testing-library/react';
import { PROGRAMS } from '../../exercises/catalogue/programs';
import { MessageDialog } from '../../frame';
import en from '../../i18n/catalogues/en-us.json';
import { allDigitsSelected, type ExamState, type ExerciseKey } from '../../store';
import { examSlice } from '../../store/exam';
import type { CommandBody } from '../../host/bridge';
import { type FakeHost, installFakeHost } from '../../test/fakeHost';
import { renderWithProviders } from '../../test/render';
import { serveAppFiles } from '../../test/servedFiles';
import type { DocumentLocale } from '../pdf/documentInfo';
import type { BuildOptions } from '../pdf/renderError';
import { directWorksheet } from '../directWorksheets';
import { sheetCodeFromNumber } from '../sheetCode';
import type { WorksheetData } from '../worksheetData';
import { WorksheetScreen } from './WorksheetScreen';

// The countdown and the flasher end when the test says: their timing has tests of its own.
vi.mock('../../exercises/run', async (importOriginal) => ({
  ...(await importOriginal<object>()),
  Countdown: ({ onFinish }: { onFinish(): void }) => <button onClick={onFinish}>countdown over</button>,
  NumberFlasher: (props: { numbers: readonly bigint[]; speed: number; onFinish(): void }) => (
    <button onClick={props.onFinish} data-numbers={props.numbers.join(' ')} data-speed={props.speed}>
      numbers shown
    </button>
  ),
}));

/** One document asked of the stand-in renderer: it finishes with the bytes the test gives. */
interface Render {
  readonly data: WorksheetData;
  readonly locale: DocumentLocale;
  readonly onProgress?: (share: number) => void;
  finish(bytes: Uint8Array): void;
}

// Drawing the PDF has tests of its own; here the stand-in draws nothing, so a save takes no longer
// on a busy machine, and the test hears of each document asked for.
const renderer = vi.hoisted(() => {
  const asked: Render[] = [];
  const waiting: ((render: Render) => void)[] = [];
  return {
    nextRender: () =>
      new Promise<Render>((resolve) => {
        const render = asked.shift();
        if (render) resolve(render);
        else waiting.push(resolve);
      }),
    forget: () => {
      asked.length = 0;
      waiting.length = 0;
    },
    renderWorksheetPdf: (
      data: WorksheetData,
      _resources: unknown,
      locale: DocumentLocale,
      { onProgress }: BuildOptions = {},
    ) =>
      new Promise<Uint8Array>((finish) => {
        const render = { data, locale, onProgress, finish };
        const waiter = waiting.shift();
        if (waiter) waiter(render);
        else asked.push(render);
      }),
  };
});
vi.mock('../pdf/renderWorksheetPdf', () => ({ renderWorksheetPdf: renderer.renderWorksheetPdf }));
const { nextRender } = renderer;

/** A promise and the function that settles it, for a host command the test waits for. */
function heard<T>(): { promise: Promise<T>; settle(value: T): void } {
  let settle!: (value: T) => void;
  const promise = new Promise<T>((resolve) => (settle = resolve));
  return { promise, settle };
}

function renderWorksheet(exercise: ExerciseKey, lists: Partial<ExamState> = {}) {
  const program = PROGRAMS.find((entry) => entry.exercises.includes(exercise)) ?? null;
  const { store } = renderWithProviders(
    <>
      <WorksheetScreen />
      <MessageDialog />
    </>,
    {
      preloadedState: {
        general: { exercise, program, sound: false, language: 'en-us', mode: 'teacher' },
        user: { id: 't-1', fullName: 'Oyun Dorj', loggedIn: true },
        exam: { ...examSlice.getInitialState(), ...lists },
      },
    },
  );
  return store;
}

const bodyRows = () => screen.getAllByRole('row').slice(1);
const titles = () =>
  within(screen.getAllByRole('row')[0])
    .getAllByRole('columnheader')
    .map((cell) => cell.textContent);
// One click event a press: the pointer's whole sequence would also run every button's ripple and
// focus ring, work that only slows these tests.
const click = (element: HTMLElement) => fireEvent.click(element);
// The button showing `text`, found by that text: naming every button of the page (nine digit
// squares a settings row) would cost more than the press.
const press = (text: string) => click(screen.getByText(text).closest('button')!);
const circles = () => screen.getAllByRole('button', { name: /сек/ });
const digitsWithout = (...left: number[]) =>
  allDigitsSelected().map((entry) => ({ ...entry, selected: !left.includes(entry.value) }));
const noDigits = () => digitsWithout(1, 2, 3, 4, 5, 6, 7, 8, 9);
const flashRow = (speed: number, numberCount = 5) => ({
  numberCount,
  minDigit: 1,
  maxDigit: 3,
  speed,
  numbers: allDigitsSelected(),
});

describe('settings table', () => {
  test.each([
    ['humanCalendar', ['Бодлогын тоо'], 'Хариу татах'],
    ['addition10', ['Бодлогын тоо', 'Оронгийн тоо', 'Нэмэх тоо'], 'Хариу татах'],
    ['multiplication', ['Бодлогын тоо', 'Үржигчийн орон', 'Үржигдэхүүний орон', 'Цифрүүд'], 'Хариу татах'],
    ['addition', ['Бага орон', 'Их орон', 'Хурд', 'Үйлдлийн тоо', 'Цифрүүд'], 'Эхлүүлэх'],
    [
      'additionAndSubtraction',
      ['Бага орон', 'Их орон', 'Хурд', 'Үйлдлийн тоо', 'Нэмэх цифрүүд', 'Хасах цифрүүд'],
      'Эхлүүлэх',
    ],
  ] as const)('%s: one default row under its column titles, and its button', (exercise, columns, button) => {
    renderWorksheet(exercise);
    expect(titles()).toEqual(['', ...columns]);
    expect(bodyRows()).toHaveLength(1);
    expect(screen.getByRole('button', { name: button })).toBeInTheDocument();
  });

  test('ten-digit addition shows its row with the meanings of the list: 10 problems of 5 numbers', () => {
    renderWorksheet('addition10');
    const cells = within(bodyRows()[0]).getAllByRole('combobox').map((box) => box.textContent);
    expect(cells).toEqual(['10', '10', '5']);
  });

  test('division has no worksheet: the page has no table and no button but the way back', () => {
    renderWorksheet('division');
    expect(screen.queryByRole('table')).toBeNull();
    expect(screen.getAllByRole('button').map((button) => button.getAttribute('aria-label'))).toContain('back');
    expect(screen.queryByRole('button', { name: /Хариу татах|Эхлүүлэх/ })).toBeNull();
  });

  test('a row is added as a copy of the last, digits included', () => {
    const first = { problemCount: 5, multiplierDigit: 4, multiplierDigit2: 4, numbers: allDigitsSelected() };
    const last = { problemCount: 9, multiplierDigit: 3, multiplierDigit2: 1, numbers: digitsWithout(3) };
    const store = renderWorksheet('multiplication', { multiplicationSettings: [first, last] });
    press('Нэмэх');
    expect(bodyRows()).toHaveLength(3);
    expect(store.getState().exam.multiplicationSettings).toStrictEqual([first, last, last]);
  });

  test('a row changes alone, even beside a row with the very same values', () => {
    // One object twice, as a copy that shared its values with its original would be.
    const row = { problemCount: 5, multiplierDigit: 4, multiplierDigit2: 4, numbers: digitsWithout(3) };
    const store = renderWorksheet('multiplication', { multiplicationSettings: [row, row] });
    const copy = within(bodyRows()[1]);
    click(copy.getByRole('button', { name: '7' }));
    // The drop-down opens on the press itself.
    fireEvent.mouseDown(copy.getByRole('combobox', { name: /Үржигчийн орон/ }));
    click(screen.getByRole('option', { name: '2' }));
    const changed = { ...row, multiplierDigit: 2, numbers: digitsWithout(3, 7) };
    expect(store.getState().exam.multiplicationSettings).toStrictEqual([row, changed]);
  });

  test('a row is removed while more than one is left; the last one cannot be', () => {
    const rows = [
      { problemCount: 5, digits: 10, numberCount: 10 },
      { problemCount: 3, digits: 4, numberCount: 20 },
    ];
    const store = renderWorksheet('addition10', { addition10Settings: rows });
    const remove = () => within(bodyRows()[0]).getByRole('button', { name: en.worksheet.removeRow });
    click(remove());
    expect(store.getState().exam.addition10Settings).toStrictEqual([rows[1]]);
    expect(remove()).toBeDisabled();
    click(remove());
    expect(store.getState().exam.addition10Settings).toStrictEqual([rows[1]]);
  });
});

describe('live exam', () => {
  test.each([
    {
      name: 'two addition rows, the second without digits',
      exercise: 'addition' as const,
      lists: { additionSettings: [flashRow(1), { ...flashRow(1), numbers: noDigits() }] },
      message: en.error.numbers,
    },
    {
      name: 'a mixed row with fewest digits 3 and most 2',
      exercise: 'additionAndSubtraction' as const,
      lists: {
        additionAndSubtractionSettings: [
          {
            numberCount: 5,
            minDigit: 3,
            maxDigit: 2,
            speed: 1,
            addNumbers: allDigitsSelected(),
            subNumbers: allDigitsSelected(),
          },
        ],
      },
      message: en.error.minMaxDigit,
    },
  ])('$name: the check shows its message and the table stays', ({ exercise, lists, message }) => {
    renderWorksheet(exercise, lists);
    press('Эхлүүлэх');
    expect(screen.getByText(message)).toBeInTheDocument();
    // Behind the message, which hides the page from the accessibility tree while it is open.
    expect(screen.getByRole('table', { hidden: true })).toBeInTheDocument();
    expect(screen.queryByText(/ сек$/)).toBeNull();
  });

  /** Whether each circle is coloured as played. */
  const played = () => circles().map((circle) => circle.dataset.played === 'true');

  /** Plays a row from the circles; gives the numbers its flasher shows. */
  function playRow(index: number): string {
    click(circles()[index]);
    click(screen.getByRole('button', { name: 'countdown over' }));
    return screen.getByRole('button', { name: 'numbers shown' }).dataset.numbers!;
  }

  test('playing row 3 of 4 flashes its numbers at its speed, then colours circles 1 to 3', () => {
    const rows = [flashRow(0.5), flashRow(1, 8), flashRow(1.5, 12), flashRow(2)];
    renderWorksheet('subtraction', { subtractionSettings: rows });
    press('Эхлүүлэх');
    const listed = circles();
    const labels = ['0.5 сек5 тоо', '1 сек8 тоо', '1.5 сек12 тоо', '2 сек5 тоо'];
    expect(listed.map((circle) => circle.textContent)).toEqual(labels);
    expect(listed.map((circle) => circle.dataset.played)).toEqual(['false', 'false', 'false', 'false']);

    // The flasher shows the row's numbers at its speed; its way back leads to the circles.
    expect(playRow(2).split(' ')).toHaveLength(12);
    expect(screen.getByRole('button', { name: 'numbers shown' }).dataset.speed).toBe('1.5');
    click(screen.getByRole('button', { name: 'back' }));
    const shown = circles();
    expect(shown.map((circle) => circle.dataset.played)).toEqual(['true', 'true', 'true', 'false']);
    expect(shown[2]).toHaveStyle({ backgroundColor: '#09B5A4' });
    expect(shown[3]).toHaveStyle({ backgroundColor: '#C1C9D2' });
  });

  test('a row shown again has the same numbers, and after the last one the circles come back', () => {
    renderWorksheet('addition', { additionSettings: [flashRow(1, 12)] });
    press('Эхлүүлэх');
    const first = playRow(0);
    click(screen.getByRole('button', { name: 'numbers shown' }));
    expect(played()).toEqual([true]);
    expect(playRow(0)).toBe(first);
  });

  test('a start after going back to the table makes new numbers and colours no circle', () => {
    renderWorksheet('addition', { additionSettings: [flashRow(1, 12)] });
    press('Эхлүүлэх');
    const first = playRow(0);
    click(screen.getByRole('button', { name: 'back' }));
    click(screen.getByRole('button', { name: 'back' }));
    press('Эхлүүлэх');
    expect(played()).toEqual([false]);
    // Twelve numbers drawn anew: the same twelve again would be a chance far below one in a billion.
    expect(playRow(0)).not.toBe(first);
  });
});

describe('saving a worksheet', () => {
  const CHOSEN = '/home/teacher/Downloads/exam.pdf';
  const BYTES = new TextEncoder().encode('%PDF-1.3 stand-in');
  let host: FakeHost | undefined;
  beforeEach(() => {
    renderer.forget();
    serveAppFiles();
    // The host's own text of a failure goes to the console.
    vi.spyOn(console, 'error').mockImplementation(() => {});
  });
  afterEach(() => {
    host?.uninstall();
    host = undefined;
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
  });
  const sentCommands = () => host!.sent.map(({ module, message }) => `${module}.${message.cmd}`);
  /** The download button once it shows no progress: the save has ended. */
  const download = () => screen.findByRole('button', { name: 'Хариу татах' });
  /** A host whose dialog answers `chosen` and which tells the test of the file it writes. */
  function savingHost(chosen: string | null) {
    const write = heard<CommandBody>();
    host = installFakeHost({
      'Dialog.saveDialog': () => chosen,
      'Fs.writeFile': (message) => {
        write.settle(message);
        return null;
      },
    });
    return write.promise;
  }

  test('a multiplication row without any digit is refused with its message, and no dialog opens', () => {
    host = installFakeHost({ 'Dialog.saveDialog': () => CHOSEN });
    const row = { problemCount: 5, multiplierDigit: 2, multiplierDigit2: 2, numbers: allDigitsSelected() };
    renderWorksheet('multiplication', { multiplicationSettings: [row, { ...row, numbers: noDigits() }] });
    press('Хариу татах');
    expect(screen.getByText(en.error.numbers)).toBeInTheDocument();
    expect(sentCommands()).toEqual([]);
  });

  test('the rows’ worksheet is drawn, its progress on the button, then written whole to the file chosen', async () => {
    const written = savingHost(CHOSEN);
    renderWorksheet('humanCalendar', { humanCalendarSettings: [{ problemCount: 7, format: 'YYYY-MM-DD' }] });
    press('Хариу татах');

    const render = await nextRender();
    expect(render.data.kind === 'humanCalendar' && render.data.problems).toHaveLength(7);
    expect(render.locale.language).toBe('en-US');
    act(() => render.onProgress!(0.4));
    expect(screen.getByRole('button', { name: 'Хариу татах 40%' })).toBeInTheDocument();
    render.finish(BYTES);
    const { path, contents } = await written;
    expect(path).toBe(CHOSEN);
    expect(Buffer.from(contents as string, 'base64')).toEqual(Buffer.from(BYTES));
    expect(await download()).toBeInTheDocument();
  });

  test('a cancelled dialog writes nothing and shows nothing', async () => {
    savingHost(null);
    const store = renderWorksheet('humanCalendar');
    press('Хариу татах');
    (await nextRender()).finish(BYTES);
    // The button leaves its progress once the save has ended.
    expect(await download()).toBeInTheDocument();
    expect(sentCommands()).toEqual(['Dialog.saveDialog']);
    expect(store.getState().msg.open).toBe(false);
  });

  test.each([
    {
      name: 'a write the host fails',
      install: () =>
        installFakeHost({
          'Dialog.saveDialog': () => CHOSEN,
          'Fs.writeFile': () => {
            throw new Error('No space left on device');
          },
        }),
      drawn: true,
      message: en.error.worksheetSave,
    },
    {
      name: 'no host at all (a plain browser)',
      install: () => undefined,
      drawn: false,
      message: en.error.worksheetNoHost,
    },
  ])('$name: its translated message, without the host’s own text', async ({ install, drawn, message }) => {
    host = install();
    renderWorksheet('addition10');
    press('Хариу татах');
    if (drawn) (await nextRender()).finish(BYTES);
    expect(await screen.findByText(message)).toBeInTheDocument();
    expect(screen.queryByText(/No space/)).toBeNull();
  });

  test('the live exam’s answer sheet is saved from the circles', async () => {
    const written = savingHost(CHOSEN);
    renderWorksheet('addition', { additionSettings: [flashRow(1), flashRow(2, 3)] });
    press('Эхлүүлэх');
    press('Хариу татах');
    const render = await nextRender();
    const flashed = render.data.kind === 'answerSheet' && render.data.rows;
    expect(flashed && flashed.map((row) => row.numbers.length)).toEqual([5, 3]);
    render.finish(BYTES);
    expect(Buffer.from((await written).contents as string, 'base64')).toEqual(Buffer.from(BYTES));
    expect(await download()).toBeInTheDocument();
    // The circles stay.
    expect(circles()).toHaveLength(2);
  });
});

describe('sheet codes', () => {
  const BYTES = new TextEncoder().encode('%PDF-1.3 stand-in');
  let host: FakeHost | undefined;
  beforeEach(() => {
    renderer.forget();
    serveAppFiles();
    host = installFakeHost({ 'Dialog.saveDialog': () => null });
  });
  afterEach(() => {
    host?.uninstall();
    vi.unstubAllGlobals();
  });
  const shownCode = () => /: (\w{6})$/.exec(screen.getByRole('status').textContent!)![1];
  const codeField = () => screen.getByRole('textbox', { name: en.worksheet.sheetCode });
  const typeCode = (text: string) => fireEvent.change(codeField(), { target: { value: text } });
  /** The next document asked for, finished: what it prints. The save goes on by itself. */
  async function nextSheet() {
    const render = await nextRender();
    render.finish(BYTES);
    return render;
  }
  /** The download button, whatever share of a document it shows. */
  const pressDownload = () => click(screen.getByText(/^Хариу татах/).closest('button')!);
  const codeOf = ({ data }: { data: WorksheetData }) => ('code' in data ? data.code : null);

  test('a sheet shows its code beside the button; typed again, with the rows in the table, it prints the same sheet', async () => {
    renderWorksheet('multiplication');
    expect(screen.queryByRole('status')).toBeNull();
    pressDownload();
    const first = await nextSheet();
    const code = shownCode();
    expect(first.data).toMatchObject({ kind: 'multiplication', code });
    expect(first.locale).toMatchObject({ language: 'en-US', sheetCodeLabel: en.worksheet.sheetCode });

    // Typed as a teacher might: lower case, split by a dash.
    typeCode(`${code.slice(0, 3).toLowerCase()}-${code.slice(3)}`);
    press(en.worksheet.printAgain);
    expect((await nextSheet()).data).toEqual(first.data);
    expect(shownCode()).toBe(code);
  });

  test('a code typed in prints the sheet it stands for with the rows in the table', async () => {
    const rows = [{ problemCount: 7, multiplierDigit: 3, multiplierDigit2: 2, numbers: allDigitsSelected() }];
    renderWorksheet('multiplication', { multiplicationSettings: rows });
    const code = sheetCodeFromNumber(42);
    typeCode(code);
    press(en.worksheet.printAgain);
    const expected = directWorksheet('multiplication', { ...examSlice.getInitialState(), multiplicationSettings: rows }, code);
    expect(expected.error).toBeUndefined();
    expect((await nextSheet()).data).toEqual(!expected.error && expected.data);
    expect(shownCode()).toBe(code);
  });

  test('a new sheet gets a new code every time', async () => {
    renderWorksheet('humanCalendar');
    pressDownload();
    const first = await nextSheet();
    pressDownload();
    const second = await nextSheet();
    expect(codeOf(second)).not.toBe(codeOf(first));
  });

  const valid = sheetCodeFromNumber(0x1abcde);
  const wrongCheck = valid.slice(0, 5) + (valid[5] === '0' ? '1' : '0');
  test.each([
    { typed: valid.slice(0, 4), message: en.worksheet.codeLength.replace('{{length}}', '4') },
    { typed: `${valid.slice(0, 5)}U`, message: en.worksheet.codeCharacter.replace('{{character}}', 'U') },
    { typed: wrongCheck, message: en.worksheet.codeCheck },
  ])('$typed is refused with its reason under the field, and nothing is printed', async ({ typed, message }) => {
    renderWorksheet('addition10');
    typeCode(typed);
    press(en.worksheet.printAgain);
    expect(screen.getByRole('alert')).toHaveTextContent(message);
    expect(codeField()).toHaveAttribute('aria-invalid', 'true');
    expect(host!.sent).toEqual([]);
    // Typing again takes the message away.
    typeCode(valid);
    expect(screen.queryByRole('alert')).toBeNull();
    press(en.worksheet.printAgain);
    expect((await nextSheet()).data).toMatchObject({ kind: 'addition10', code: valid });
  });

  test('the live exam: its code on the circles’ view; typed again, the same numbers flash and the same answer sheet prints', async () => {
    renderWorksheet('addition', { additionSettings: [flashRow(1, 6), flashRow(2, 4)] });
    press('Эхлүүлэх');
    const code = shownCode();
    pressDownload();
    const first = await nextSheet();
    expect(first.data).toMatchObject({ kind: 'answerSheet', code });
    const flashed = first.data.kind === 'answerSheet' ? first.data.rows : [];
    click(circles()[1]);
    click(screen.getByRole('button', { name: 'countdown over' }));
    expect(screen.getByRole('button', { name: 'numbers shown' }).dataset.numbers).toBe(flashed[1].numbers.join(' '));
    click(screen.getByRole('button', { name: 'back' }));

    // Back to the table, and the exam again from its code.
    click(screen.getByRole('button', { name: 'back' }));
    typeCode(code);
    press(en.worksheet.startWithCode);
    expect(shownCode()).toBe(code);
    pressDownload();
    expect((await nextSheet()).data).toEqual(first.data);
  });
});

