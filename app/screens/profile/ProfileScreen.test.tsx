import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { failure, fakeCentre, type FakeAnswer } from '../../api/accounts/testing/fakeCentre';
import { clearAccessToken, getStudentTokens, putStudentTokens, setAccessToken } from '../../api/tokenStore';
import en from '../../i18n/catalogues/en-us.json';
import mn from '../../i18n/catalogues/mn-mn.json';
import { STORAGE_KEYS, type LanguageCode, type Mode, type UserRecord } from '../../store';
import { LocationProbe } from '../../test/LocationProbe';
import { renderWithProviders } from '../../test/render';
import { ProfileScreen } from './ProfileScreen';

const student: UserRecord = {
  id: 'st-1',
  code: '123456',
  firstName: 'Saran',
  lastName: 'Bold',
  fullName: 'Saran Bold',
  character: 0,
  loggedIn: true,
};
const graduate: UserRecord = {
  id: 'u-1',
  fullName: 'Anu Enkh',
  email: 'anu@example.com',
  code: '100001',
  avatar: '',
  loggedIn: true,
};
const teacher: UserRecord = { id: 'adm-1', fullName: 'Oyun Bat', loggedIn: true };
const userOf: Record<Mode, UserRecord> = { student, graduated: graduate, teacher };

function openProfile(
  mode: Mode,
  answers: Record<string, FakeAnswer> = {},
  language: LanguageCode = 'en-us',
  user = userOf[mode],
) {
  const centre = fakeCentre(answers);
  const rendered = renderWithProviders(
    <centre.Provider>
      <ProfileScreen />
      <LocationProbe />
    </centre.Provider>,
    {
      route: '/profile',
      preloadedState: { general: { exercise: null, program: null, sound: true, language, mode }, user },
    },
  );
  return { ...rendered, centre };
}

const rowTitles = () =>
  [...screen.getByTestId('profile-panel').querySelectorAll('button')].map((row) => row.textContent);
const location = () => screen.getByTestId('location').textContent;

beforeEach(() => {
  localStorage.clear();
  clearAccessToken();
});

describe('ProfileScreen', () => {
  test.each<{ mode: Mode; rows: string[]; button: string }>([
    { mode: 'student', rows: [en.sound, en.history.title, en.contact.contact, en.language], button: en.auth.switchUsers },
    {
      mode: 'graduated',
      rows: [en.sound, en.history.title, en.contact.contact, en.help.help, en.notifications, en.language],
      button: en.auth.logout,
    },
    { mode: 'teacher', rows: [en.sound, en.contact.contact, en.language], button: en.auth.logout },
  ])('$mode: rows $rows, button "$button"', ({ mode, rows, button }) => {
    openProfile(mode);
    expect(rowTitles()).toEqual(rows);
    expect(screen.getByRole('button', { name: button })).toBeInTheDocument();
    expect(screen.getByText('v1.0.5')).toBeInTheDocument();
  });

  test.each<{ name: string; mode: Mode; user: UserRecord; colour: string; lines: string[] }>([
    {
      name: "character 0 colours the band with the first character's colour, not the theme's",
      mode: 'graduated',
      user: { ...graduate, character: 0 },
      colour: 'rgb(9, 181, 164)',
      lines: ['Anu Enkh', 'anu@example.com', 'Code: 100001'],
    },
    {
      name: "no character: the theme's colour; an empty e-mail is left out",
      mode: 'graduated',
      user: { ...graduate, email: '' },
      colour: 'rgb(110, 186, 255)',
      lines: ['Anu Enkh', 'Code: 100001'],
    },
    { name: 'a teacher: name only', mode: 'teacher', user: teacher, colour: 'rgb(9, 181, 164)', lines: ['Oyun Bat'] },
    {
      name: 'a student with character 4',
      mode: 'student',
      user: { ...student, character: 4 },
      colour: 'rgb(125, 75, 162)',
      lines: ['Saran Bold', 'Code: 123456'],
    },
  ])('band: $name', ({ mode, user, colour, lines }) => {
    openProfile(mode, {}, 'en-us', user);
    const band = screen.getByTestId('profile-band');
    expect(getComputedStyle(band).backgroundColor).toBe(colour);
    expect([...band.querySelectorAll('h2, h3, p')].map((line) => line.textContent)).toEqual(lines);
  });

  test('the sound row switches the sound off and on', async () => {
    const { store } = openProfile('student');
    const sound = screen.getByRole('switch', { name: en.sound });
    expect(sound).toHaveAttribute('aria-checked', 'true');

    await userEvent.click(sound);
    expect(store.getState().general.sound).toBe(false);
    expect(sound).toHaveAttribute('aria-checked', 'false');
    await userEvent.click(sound);
    expect(store.getState().general.sound).toBe(true);
  });

  test.each([
    { row: en.contact.contact, path: '/contact' },
    { row: en.help.help, path: '/graduated/help' },
    { row: en.notifications, path: '/graduated/notifications' },
  ])('"$row" opens $path', async ({ row, path }) => {
    openProfile('graduated');
    await userEvent.click(screen.getByRole('button', { name: row }));
    expect(location()).toBe(`${path} PUSH`);
  });

  test('the language dialog marks the current language, ignores Escape and switches on a choice', async () => {
    const { store } = openProfile('student', {}, 'mn-mn');
    await userEvent.click(screen.getByRole('button', { name: mn.language }));
    const dialog = screen.getByRole('dialog');
    const entries = within(dialog).getAllByRole('button');
    expect(entries.map((entry) => entry.textContent)).toEqual(['Монгол', 'English', 'Казак']);
    expect(within(dialog).getByTestId('current-language').closest('button')).toBe(entries[0]);

    fireEvent.keyDown(dialog, { key: 'Escape' });
    expect(screen.getByRole('dialog')).toBeInTheDocument();

    await userEvent.click(entries[1]);
    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
    expect(store.getState().general.language).toBe('en-us');
    expect(localStorage.getItem(STORAGE_KEYS.language)).toBe('en-us');
    expect(screen.getByRole('switch', { name: en.sound })).toBeInTheDocument();
  });

  test('a student switches users without the server and stays on the device', async () => {
    putStudentTokens('st-1', { accessToken: 'access-st-1', refreshToken: 'refresh-st-1' });
    setAccessToken('access-st-1');
    const { store, centre } = openProfile('student');
    await userEvent.click(screen.getByRole('button', { name: en.auth.switchUsers }));

    // The sign-out waits for the students list's code, so it lands a turn after the press.
    await waitFor(() => expect(location()).toBe('/students PUSH'));
    expect(store.getState().user.loggedIn).toBe(false);
    expect(centre.sent()).toEqual([]);
    expect(getStudentTokens('st-1')).toEqual({ accessToken: 'access-st-1', refreshToken: 'refresh-st-1' });
  });

  test.each<{ mode: Mode; operation: string }>([
    { mode: 'graduated', operation: 'USER_LOGOUT' },
    { mode: 'teacher', operation: 'SOFTWARE_USER_LOGOUT' },
  ])('$mode signs out with $operation, then opens the start', async ({ mode, operation }) => {
    localStorage.setItem(STORAGE_KEYS.refreshToken, 'refresh');
    const { store, centre } = openProfile(mode, { [operation]: { data: { done: true } } });
    await userEvent.click(screen.getByRole('button', { name: en.auth.logout }));

    await waitFor(() => expect(location()).toBe('/ PUSH'));
    expect(centre.sent()).toEqual([operation]);
    expect(store.getState().user.loggedIn).toBe(false);
    expect(store.getState().general.mode).toBe(mode);
    expect(localStorage.getItem(STORAGE_KEYS.refreshToken)).toBeNull();
  });

  test('a failed sign-out leaves the graduate signed in on the profile, with the reason shown', async () => {
    const { store } = openProfile('graduated', { USER_LOGOUT: failure('SOMETHING_ELSE', 'The centre is closed') });
    await userEvent.click(screen.getByRole('button', { name: en.auth.logout }));

    await waitFor(() => expect(store.getState().msg).toMatchObject({ open: true, desc: 'The centre is closed' }));
    expect(store.getState().user).toStrictEqual(graduate);
    expect(location()).toBe('/profile POP');
    expect(screen.getByRole('button', { name: en.auth.logout })).toHaveAttribute('aria-busy', 'false');
  });
});
