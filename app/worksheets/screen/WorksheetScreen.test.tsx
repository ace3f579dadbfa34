import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { PROGRAMS } from '../../exercises/catalogue/programs';
import { MessageDialog } from '../../frame';
import en from '../../i18n/catalogues/en-us.json';
import { allDigitsSelected, type ExamState, type ExerciseKey } from '../../store';
import { examSlice } from '../../store/exam';
import { type FakeHost, installFakeHost } from '../../test/fakeHost';
import { renderWithProviders } from '../../test/render';
import { serveAppFiles } from '../../test/servedFiles';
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
const selectedDigits = (digits: { value: number; selected: boolean }[]) =>
  digits.filter((entry) => entry.selected).map((entry) => entry.value);
const click = (element: HTMLElement) => userEvent.click(element);
const noDigits = () => allDigitsSelected().map((entry) => ({ ...entry, selected: false }));
const flashRow = (speed: number, numberCount = 5) => ({
  numberCount,
  minDigit: 1,
  maxDigit: 3,
  speed,
  numbers: allDigitsSelected(),
});

describe('settings table', () => {
  test.each([
    ['addition', ['Бага орон', 'Их орон', 'Хурд', 'Үйлдлийн тоо', 'Цифрүүд'], 'Эхлүүлэх'],
    [
      'additionAndSubtraction',
      ['Бага орон', 'Их орон', 'Хурд', 'Үйлдлийн тоо', 'Нэмэх цифрүүд', 'Хасах цифрүүд'],
      'Эхлүүлэх',
    ],
    ['addition10', ['Бодлогын тоо', 'Оронгийн тоо', 'Нэмэх тоо'], 'Хариу татах'],
    ['multiplication', ['Бодлогын тоо', 'Үржигчийн орон', 'Үржигдэхүүний орон', 'Цифрүүд'], 'Хариу татах'],
    ['humanCalendar', ['Бодлогын тоо'], 'Хариу татах'],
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

  test('rows are added as copies of the last, edited alone, and removed while more than one is left', async () => {
    const store = renderWorksheet('multiplication');
    const rows = () => store.getState().exam.multiplicationSettings;
    await click(within(bodyRows()[0]).getByRole('button', { name: '3' }));
    await click(screen.getByRole('button', { name: 'Нэмэх' }));

    // The copy carries the last row's digits.
    expect(bodyRows()).toHaveLength(2);
    expect(rows()[1]).toStrictEqual(rows()[0]);
    expect(selectedDigits(rows()[1].numbers)).toEqual([1, 2, 4, 5, 6, 7, 8, 9]);

    // Changing the copy leaves the row it came from as it was.
    const copy = within(bodyRows()[1]);
    await click(copy.getByRole('button', { name: '7' }));
    await click(copy.getByRole('combobox', { name: /Бодлогын тоо/ }));
    await click(screen.getByRole('option', { name: '12' }));
    expect(rows()[0]).toMatchObject({ problemCount: 5 });
    expect(selectedDigits(rows()[0].numbers)).toEqual([1, 2, 4, 5, 6, 7, 8, 9]);
    expect(rows()[1]).toMatchObject({ problemCount: 12, multiplierDigit: 4 });
    expect(selectedDigits(rows()[1].numbers)).toEqual([1, 2, 4, 5, 6, 8, 9]);

    // Removing the first row keeps the changed copy; the last row cannot be removed.
    await click(within(bodyRows()[0]).getByRole('button', { name: en.worksheet.removeRow }));
    expect(rows()).toHaveLength(1);
    expect(rows()[0]).toMatchObject({ problemCount: 12 });
    const lastRemove = within(bodyRows()[0]).getByRole('button', { name: en.worksheet.removeRow });
    expect(lastRemove).toBeDisabled();
    await userEvent.click(lastRemove, { pointerEventsCheck: 0 });
    expect(rows()).toHaveLength(1);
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
  ])('$name: the check shows its message and the table stays', async ({ exercise, lists, message }) => {
    renderWorksheet(exercise, lists);
    await click(screen.getByRole('button', { name: 'Эхлүүлэх' }));
    expect(await screen.findByText(message)).toBeInTheDocument();
    await click(screen.getByRole('button', { name: en.close }));
    await waitFor(() => expect(screen.getByRole('table')).toBeInTheDocument());
    expect(screen.queryByRole('button', { name: /сек/ })).toBeNull();
  });

  const circles = () => screen.getAllByRole('button', { name: /сек/ });
  const played = () => circles().map((circle) => circle.dataset.played === 'true');

  async function playRow(index: number): Promise<string> {
    await click(circles()[index]);
    await click(screen.getByRole('button', { name: 'countdown over' }));
    return screen.getByRole('button', { name: 'numbers shown' }).dataset.numbers!;
  }

  test('playing row 3 of 4 colours circles 1 to 3; a start after the table makes new numbers, none coloured', async () => {
    const rows = [flashRow(0.5), flashRow(1, 8), flashRow(1.5, 12), flashRow(2)];
    renderWorksheet('subtraction', { subtractionSettings: rows });
    await click(screen.getByRole('button', { name: 'Эхлүүлэх' }));

    const texts = circles().map((circle) => circle.textContent);
    expect(texts).toEqual(['0.5 сек5 тоо', '1 сек8 тоо', '1.5 сек12 тоо', '2 сек5 тоо']);
    expect(played()).toEqual([false, false, false, false]);

    // The flasher shows the row's numbers at its speed; its way back leads to the circles.
    const first = await playRow(2);
    const flasher = screen.getByRole('button', { name: 'numbers shown' });
    expect(first.split(' ')).toHaveLength(12);
    expect(flasher.dataset.speed).toBe('1.5');
    await click(screen.getByRole('button', { name: 'back' }));
    expect(played()).toEqual([true, true, true, false]);
    expect(circles()[2]).toHaveStyle({ backgroundColor: '#09B5A4' });
    expect(circles()[3]).toHaveStyle({ backgroundColor: '#C1C9D2' });

    // Shown again, the row has the same numbers; after the last one the circles come back.
    expect(await playRow(2)).toBe(first);
    await click(screen.getByRole('button', { name: 'numbers shown' }));
    expect(played()).toEqual([true, true, true, false]);

    await click(screen.getByRole('button', { name: 'back' }));
    expect(screen.getByRole('table')).toBeInTheDocument();
    await click(screen.getByRole('button', { name: 'Эхлүүлэх' }));
    expect(played()).toEqual([false, false, false, false]);
    // Twelve numbers drawn anew: the same twelve again would be a chance far below one in a billion.
    expect(await playRow(2)).not.toBe(first);
  });
});

describe('saving a worksheet', () => {
  const CHOSEN = '/home/teacher/Downloads/exam.pdf';
  let host: FakeHost | undefined;
  beforeEach(() => {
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
  const written = () => host!.sent.find(({ message }) => message.cmd === 'writeFile')?.message;
  const isPdf = (base64: unknown) =>
    Buffer.from(base64 as string, 'base64').subarray(0, 5).toString() === '%PDF-';

  test('a multiplication row without any digit is refused with its message, and no dialog opens', async () => {
    host = installFakeHost({ 'Dialog.saveDialog': () => CHOSEN });
    const row = { problemCount: 5, multiplierDigit: 2, multiplierDigit2: 2, numbers: allDigitsSelected() };
    renderWorksheet('multiplication', { multiplicationSettings: [row, { ...row, numbers: noDigits() }] });
    await click(screen.getByRole('button', { name: 'Хариу татах' }));
    expect(await screen.findByText(en.error.numbers)).toBeInTheDocument();
    expect(sentCommands()).toEqual([]);
  });

  test('a cancelled dialog writes nothing and shows nothing', async () => {
    host = installFakeHost({ 'Dialog.saveDialog': () => null, 'Fs.writeFile': () => null });
    const store = renderWorksheet('humanCalendar');
    await click(screen.getByRole('button', { name: 'Хариу татах' }));
    await waitFor(() => expect(sentCommands()).toEqual(['Dialog.saveDialog']));
    await new Promise((settle) => setTimeout(settle, 20));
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
      message: en.error.worksheetSave,
    },
    { name: 'no host at all (a plain browser)', install: () => undefined, message: en.error.worksheetNoHost },
  ])('$name: its translated message, without the host’s own text', async ({ install, message }) => {
    host = install();
    renderWorksheet('addition10');
    await click(screen.getByRole('button', { name: 'Хариу татах' }));
    expect(await screen.findByText(message)).toBeInTheDocument();
    expect(screen.queryByText(/No space/)).toBeNull();
  });

  test('a large worksheet shows its progress on the button, then is written whole to the chosen file', async () => {
    host = installFakeHost({ 'Dialog.saveDialog': () => CHOSEN, 'Fs.writeFile': () => null });
    const row = { problemCount: 100, multiplierDigit: 8, multiplierDigit2: 8, numbers: allDigitsSelected() };
    renderWorksheet('multiplication', { multiplicationSettings: [row, row, row] });
    await click(screen.getByRole('button', { name: 'Хариу татах' }));

    expect(await screen.findByRole('button', { name: /^Хариу татах \d+%$/ })).toBeInTheDocument();
    await waitFor(() => expect(written()).toBeDefined(), { timeout: 10_000 });
    expect(written()!.path).toBe(CHOSEN);
    expect(isPdf(written()!.contents)).toBe(true);
    expect(screen.getByRole('button', { name: 'Хариу татах' })).toBeInTheDocument();
  });

  test('the live exam’s answer sheet is saved from the circles', async () => {
    host = installFakeHost({ 'Dialog.saveDialog': () => CHOSEN, 'Fs.writeFile': () => null });
    renderWorksheet('addition');
    await click(screen.getByRole('button', { name: 'Эхлүүлэх' }));
    await click(screen.getByRole('button', { name: 'Хариу татах' }));
    await waitFor(() => expect(sentCommands()).toEqual(['Dialog.saveDialog', 'Fs.writeFile']));
    expect(isPdf(written()!.contents)).toBe(true);
    // The circles stay.
    expect(screen.getAllByRole('button', { name: /сек/ })).toHaveLength(1);
  });
});
