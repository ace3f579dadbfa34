import { screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import en from '../../i18n/catalogues/en-us.json';
import {
  allDigitsSelected,
  makeStore,
  type ExerciseKey,
  type Mode,
  type ProgramKey,
  type RootState,
} from '../../store';
import { LocationProbe } from '../../test/LocationProbe';
import { renderWithProviders } from '../../test/render';
import { PROGRAMS } from '../catalogue/programs';
import { SoundEffects } from '../sound/SoundEffects';
import { ExerciseSettingsScreen } from './ExerciseSettingsScreen';

const defaults = makeStore().store.getState();
const noDigits = allDigitsSelected().map((entry) => ({ ...entry, selected: false }));
const onlyThree = allDigitsSelected().map((entry) => ({ ...entry, selected: entry.value === 3 }));

function programOf(key: ProgramKey) {
  return PROGRAMS.find((program) => program.programKey === key)!;
}

function openSettings(mode: Mode, programKey: ProgramKey, exercise: ExerciseKey, extra: Partial<RootState> = {}) {
  return renderWithProviders(
    <>
      <ExerciseSettingsScreen />
      <LocationProbe />
    </>,
    {
      route: '/exercise/settings',
      preloadedState: {
        general: { ...defaults.general, language: 'en-us', sound: false, mode, program: programOf(programKey), exercise },
        user: { id: 'u1', fullName: 'Saran Bold', loggedIn: true },
        ...extra,
      },
    },
  );
}

const location = () => screen.getByTestId('location').textContent;

beforeEach(() => {
  vi.spyOn(SoundEffects, 'playButtonSound').mockImplementation(() => {});
});
afterEach(() => vi.restoreAllMocks());

describe('values forced for graduates', () => {
  const additionBefore = { ...defaults.additionSettings, answerLimit: 50, numbers: noDigits, error: 'error.numbers' };

  test.each<{ program: ProgramKey; exercise: ExerciseKey; before: Partial<RootState>; after: Partial<RootState> }>([
    {
      program: 'addition',
      exercise: 'addition',
      before: { additionSettings: additionBefore },
      // The validator runs on the forced values: the record can start again.
      after: { additionSettings: { ...additionBefore, answerLimit: null, numbers: allDigitsSelected(), error: null } },
    },
    {
      program: 'additionAndSubtraction',
      exercise: 'subtraction',
      before: { subtractionSettings: { ...defaults.subtractionSettings, answerLimit: 9, numbers: onlyThree } },
      after: { subtractionSettings: defaults.subtractionSettings },
    },
    {
      program: 'additionAndSubtraction',
      exercise: 'additionAndSubtraction',
      before: {
        additionAndSubtractionSettings: {
          ...defaults.additionAndSubtractionSettings,
          answerLimit: 9,
          addNumbers: onlyThree,
          subNumbers: noDigits,
          error: 'error.numbers',
        },
      },
      after: { additionAndSubtractionSettings: defaults.additionAndSubtractionSettings },
    },
    {
      program: 'multiplicationAndDivision',
      exercise: 'multiplication',
      before: {
        multiplicationSettings: { ...defaults.multiplicationSettings, numbers: onlyThree, multiplierDigit: 2, multiplierDigit2: 1 },
      },
      after: { multiplicationSettings: { ...defaults.multiplicationSettings, multiplierDigit: 8, multiplierDigit2: 8 } },
    },
    {
      program: 'addition10',
      exercise: 'addition10',
      before: { addition10Settings: { ...defaults.addition10Settings, digits: 3, numberCount: 2, column: 1 } },
      after: { addition10Settings: { ...defaults.addition10Settings, column: 1 } },
    },
  ])('$exercise', ({ program, exercise, before, after }) => {
    const { store } = openSettings('graduated', program, exercise, before);
    expect(store.getState()).toMatchObject(after);
    // The forced fields have no control for graduates.
    expect(screen.queryByRole('group', { name: en.settings.digitToUse })).not.toBeInTheDocument();
    expect(screen.queryByRole('group', { name: en.settings.answerLimit })).not.toBeInTheDocument();
    expect(screen.queryByRole('group', { name: en.settings.multiplicandDigit })).not.toBeInTheDocument();
    expect(screen.queryByRole('group', { name: en.settings.digit })).not.toBeInTheDocument();
  });

  test('a student keeps the values and sees their controls', () => {
    const { store } = openSettings('student', 'addition', 'addition', { additionSettings: additionBefore });
    expect(store.getState().additionSettings).toStrictEqual(additionBefore);
    expect(screen.getByRole('group', { name: en.settings.digitToUse })).toBeInTheDocument();
    expect(screen.getByRole('group', { name: en.settings.answerLimit })).toBeInTheDocument();
  });
});

describe('settings.exam', () => {
  test.each<{ mode: Mode; program: ProgramKey; exercise: ExerciseKey; shown: boolean }>([
    { mode: 'teacher', program: 'addition', exercise: 'addition', shown: true },
    { mode: 'teacher', program: 'multiplicationAndDivision', exercise: 'multiplication', shown: true },
    { mode: 'teacher', program: 'humanCalendar', exercise: 'humanCalendar', shown: true },
    { mode: 'teacher', program: 'multiplicationAndDivision', exercise: 'division', shown: false },
    { mode: 'teacher', program: 'finger', exercise: 'fingerClick', shown: false },
    { mode: 'teacher', program: 'finger', exercise: 'fingerRead', shown: false },
    { mode: 'student', program: 'addition', exercise: 'addition', shown: false },
    { mode: 'graduated', program: 'addition', exercise: 'addition', shown: false },
  ])('$mode on $exercise: shown $shown', ({ mode, program, exercise, shown }) => {
    openSettings(mode, program, exercise);
    expect(screen.queryByRole('button', { name: en.settings.exam }) !== null).toBe(shown);
  });

  test('opens the worksheets', async () => {
    openSettings('teacher', 'addition', 'addition');
    await userEvent.click(screen.getByRole('button', { name: en.settings.exam }));
    expect(location()).toBe('/teacher/exam PUSH');
  });
});

describe('settings.start', () => {
  test.each<{ program: ProgramKey; exercise: ExerciseKey; extra: Partial<RootState>; message: string | null }>([
    {
      program: 'addition',
      exercise: 'addition',
      extra: { additionSettings: { ...defaults.additionSettings, error: 'error.answerLimit' } },
      message: en.error.answerLimit,
    },
    {
      program: 'additionAndSubtraction',
      exercise: 'subtraction',
      extra: { subtractionSettings: { ...defaults.subtractionSettings, error: 'error.minMaxDigit' } },
      message: en.error.minMaxDigit,
    },
    {
      program: 'multiplicationAndDivision',
      exercise: 'division',
      extra: { divisionSettings: { ...defaults.divisionSettings, dividerDigit: 1, error: 'error.dividerDigit' } },
      message: en.error.dividerDigit,
    },
    {
      program: 'multiplicationAndDivision',
      exercise: 'multiplication',
      extra: { multiplicationSettings: { ...defaults.multiplicationSettings, numbers: noDigits } },
      message: en.error.numbers,
    },
    { program: 'multiplicationAndDivision', exercise: 'multiplication', extra: {}, message: null },
    { program: 'addition', exercise: 'addition', extra: {}, message: null },
    { program: 'finger', exercise: 'fingerRead', extra: {}, message: null },
    { program: 'humanCalendar', exercise: 'humanCalendar', extra: {}, message: null },
  ])('$exercise: message $message', async ({ program, exercise, extra, message }) => {
    const { store } = openSettings('student', program, exercise, extra);
    await userEvent.click(screen.getByRole('button', { name: en.settings.start }));

    if (message === null) {
      expect(location()).toBe('/exercise PUSH');
      expect(store.getState().msg.open).toBe(false);
    } else {
      expect(location()).toBe('/exercise/settings POP');
      expect(store.getState().msg).toStrictEqual({ type: 'error', desc: message, open: true });
    }
  });

  test('digits cleared with "All" are refused; "All" again lets the run start', async () => {
    const { store } = openSettings('student', 'addition', 'addition');
    const all = screen.getByRole('button', { name: en.settings.all });
    const start = screen.getByRole('button', { name: en.settings.start });

    await userEvent.click(all);
    await userEvent.click(start);
    expect(store.getState().msg).toMatchObject({ desc: en.error.numbers, open: true });
    expect(location()).toBe('/exercise/settings POP');

    await userEvent.click(all);
    await userEvent.click(start);
    expect(location()).toBe('/exercise PUSH');
  });
});

describe('layout by program', () => {
  test.each<{ program: ProgramKey; exercise: ExerciseKey; title: string | null; choice: string[] }>([
    { program: 'addition', exercise: 'addition', title: en.exercise.addition, choice: [] },
    { program: 'humanCalendar', exercise: 'humanCalendar', title: en.exercise.humanCalendar, choice: [] },
    {
      program: 'additionAndSubtraction',
      exercise: 'additionAndSubtraction',
      title: null,
      choice: [en.exercise.additionAndSubtraction, en.exercise.subtraction],
    },
    {
      program: 'finger',
      exercise: 'fingerRead',
      title: null,
      choice: [en.exercise.clickFinger, en.exercise.readFinger],
    },
  ])('$program: title $title, choice $choice', ({ program, exercise, title, choice }) => {
    openSettings('student', program, exercise);
    expect(screen.queryByRole('heading', { level: 1 })?.textContent ?? null).toBe(title);
    for (const option of choice) expect(screen.getByRole('button', { name: option })).toBeInTheDocument();
  });

  test('the exercise choice switches the panel to the other record', async () => {
    const { store } = openSettings('student', 'additionAndSubtraction', 'additionAndSubtraction');
    expect(screen.getByRole('group', { name: en.settings.digitToUseAdd })).toBeInTheDocument();

    await userEvent.click(screen.getByRole('button', { name: en.exercise.subtraction }));

    expect(store.getState().general.exercise).toBe('subtraction');
    expect(screen.getByRole('button', { name: en.exercise.subtraction })).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByRole('group', { name: en.settings.digitToUse })).toBeInTheDocument();
    expect(screen.queryByRole('group', { name: en.settings.digitToUseAdd })).not.toBeInTheDocument();
    expect(SoundEffects.playButtonSound).toHaveBeenCalledOnce();
  });
});
