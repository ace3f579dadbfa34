import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { fakeCentre } from '../../api/accounts/testing/fakeCentre';
import en from '../../i18n/catalogues/en-us.json';
import type { GeneralState, Mode, RootState, StudentRecord } from '../../store';
import { LocationProbe } from '../../test/LocationProbe';
import { renderWithProviders } from '../../test/render';
import { PROGRAMS } from './programs';
import { ProgramScreen } from './ProgramScreen';
import { localDateKey } from './statusLight';

const student: StudentRecord = {
  id: 'st-1',
  code: '123456',
  firstName: 'Saran',
  lastName: 'Bold',
  fullName: 'Saran Bold',
  loggedIn: true,
  character: 2,
};

function openPrograms(mode: Mode, extra: Partial<RootState> = {}) {
  const general: GeneralState = { exercise: 'subtraction', program: null, sound: false, language: 'en-us', mode };
  const centre = fakeCentre({
    SOFTWARE_USER_VERIFY_ACCESS_TOKEN: { data: { softwareUserVerifyAccessToken: true } },
    USER_VERIFY_ACCESS_TOKEN: { data: { userVerifyAccessToken: true } },
  });
  const rendered = renderWithProviders(
    <centre.Provider>
      <ProgramScreen />
      <LocationProbe />
    </centre.Provider>,
    {
      route: '/programs',
      preloadedState: { general, user: { ...student, fullName: 'Sara Old', character: 0 }, students: [student], ...extra },
    },
  );
  return { ...rendered, centre };
}

const programCards = () => screen.getAllByRole('button').filter((button) => !button.closest('header'));

describe('ProgramScreen', () => {
  test.each<{ mode: Mode; names: string[]; pictures: string[] }>([
    {
      mode: 'student',
      names: ['ADDITION', 'ADDITION / SUBTRACTION', 'FINGER', 'MULTIPLICATION / DIVISION', 'ADD 10 DIGIT NUMBER', 'HUMAN CALENDAR'],
      pictures: [1, 2, 3, 4, 5, 6].map((n) => `/images/program${n}.png`),
    },
    {
      mode: 'graduated',
      names: ['ADDITION', 'ADDITION / SUBTRACTION', 'MULTIPLICATION / DIVISION', 'ADD 10 DIGIT NUMBER', 'HUMAN CALENDAR'],
      pictures: [1, 2, 4, 5, 6].map((n) => `/images/program${n}g.png`),
    },
  ])('$mode sees $names.length cards with their pictures', ({ mode, names, pictures }) => {
    openPrograms(mode);
    const cards = programCards();
    // Upper case is drawn by the style; the text is the catalogue's.
    expect(cards.map((card) => card.textContent?.toUpperCase())).toEqual(names);
    expect(cards.map((card) => card.querySelector('img')?.getAttribute('src'))).toEqual(pictures);
  });

  test.each<{ mode: Mode; lights: string[] }>([
    { mode: 'student', lights: ['Yellow', 'Red', 'Red', 'Red', 'Green', 'Red'] },
    { mode: 'teacher', lights: [] },
  ])("$mode: today's practice lights $lights", ({ mode, lights }) => {
    const today = localDateKey(new Date());
    openPrograms(mode, {
      todaySpentTime: { 'st-1': { [today]: { addition: { duration: 6.5, wrong: 0, correct: 1 }, addition10: 31 } } },
    });
    const shown = screen.queryAllByTestId('status-light').map((light) => light.getAttribute('src'));
    expect(shown).toEqual(lights.map((light) => `/images/programStat${light}.png`));
  });

  test('a card chooses its program and first exercise, then opens the settings', async () => {
    const { store } = openPrograms('student');
    await userEvent.click(screen.getByRole('button', { name: en.exercise.additionAndSubtraction }));

    expect(store.getState().general.program).toStrictEqual(PROGRAMS[1]);
    expect(store.getState().general.exercise).toBe('additionAndSubtraction');
    expect(screen.getByTestId('location')).toHaveTextContent('/exercise/settings PUSH');
  });

  test("a student's record is refreshed from the device's list on opening", () => {
    const { store } = openPrograms('student');
    expect(store.getState().user).toStrictEqual(student);
    expect(within(screen.getByRole('banner')).getByText('Saran')).toBeInTheDocument();
  });

  test('the back button signs the student out and opens the students list', async () => {
    const { store } = openPrograms('student');
    await userEvent.click(screen.getByRole('button', { name: 'back' }));

    expect(store.getState().user.loggedIn).toBe(false);
    expect(screen.getByTestId('location')).toHaveTextContent('/students PUSH');
  });

  test.each<{ mode: Mode; check: string }>([
    { mode: 'student', check: 'SOFTWARE_USER_VERIFY_ACCESS_TOKEN' },
    { mode: 'teacher', check: 'SOFTWARE_USER_VERIFY_ACCESS_TOKEN' },
    { mode: 'graduated', check: 'USER_VERIFY_ACCESS_TOKEN' },
  ])('opening the list in mode $mode checks the token once with $check', async ({ mode, check }) => {
    const { centre } = openPrograms(mode);
    await waitFor(() => expect(centre.sent()).toEqual([check]));
  });

  test.each<Mode>(['graduated', 'teacher'])('%s has no back button', (mode) => {
    openPrograms(mode);
    expect(screen.queryByRole('button', { name: 'back' })).not.toBeInTheDocument();
  });
});
