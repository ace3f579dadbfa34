import { fireEvent, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { failure, held, type FakeReply } from '../../../api/accounts/testing/fakeCentre';
import { apiSettings } from '../../../api/settings';
import en from '../../../i18n/catalogues/en-us.json';
import type { StudentRecord } from '../../../store';
import { currentPath, forgetTokens, openScreen } from '../testing/openScreen';
import { AddStudentScreen } from './AddStudentScreen';

const general = { exercise: null, program: null, sound: false, language: 'en-us', mode: 'student' } as const;

const signedIn = (student: { id: string; code: string; firstName: string; lastName: string }): FakeReply => ({
  data: {
    softwareStudentLoginV2: {
      status: 'success',
      reason: null,
      data: { token: `access-${student.id}`, refreshToken: `refresh-${student.id}`, student },
    },
  },
});

const earlier: StudentRecord = {
  id: 's-9',
  code: '999999',
  firstName: 'Old',
  lastName: 'Record',
  fullName: 'Old Record',
  loggedIn: true,
  character: 0,
};

function open(answer?: FakeReply | (() => Promise<FakeReply>), students: StudentRecord[] = []) {
  return openScreen(<AddStudentScreen />, {
    route: '/students/add',
    preloadedState: { general, students },
    answers: answer ? { SOFTWARE_STUDENT_LOGIN: answer } : {},
  });
}

const storedTokens = () => JSON.parse(localStorage.getItem('studentTokens') ?? '{}');

afterEach(forgetTokens);

describe('adding a student', () => {
  test('the code and the chosen character make a new first card with its tokens kept', async () => {
    const other = { ...earlier, id: 's-2', code: '222222' };
    const { store, centre } = open(signedIn({ id: 's-1', code: '123456', firstName: 'Saraa', lastName: 'Bold' }), [other]);
    expect(screen.getByRole('radio', { checked: true })).toHaveAccessibleName(`${en.auth.chooseAvatar} 3`);

    await userEvent.click(screen.getByRole('radio', { name: `${en.auth.chooseAvatar} 5` }));
    await userEvent.keyboard('123456{Enter}');

    await waitFor(() => expect(store.getState().msg.open).toBe(true));
    expect(centre.requests).toHaveLength(1);
    expect(centre.requests[0].variables).toEqual({ input: { studentCode: '123456', softwareCode: 'ZINTARO_MATH' } });
    expect(store.getState().students).toEqual([
      { id: 's-1', code: '123456', firstName: 'Saraa', lastName: 'Bold', fullName: 'Saraa Bold', loggedIn: true, character: 4 },
      other,
    ]);
    expect(storedTokens()).toEqual({ 's-1': { accessToken: 'access-s-1', refreshToken: 'refresh-s-1' } });
    expect(store.getState().msg).toEqual({
      type: 'success',
      desc: 'Student code 123456 was successfully registered',
      navigateTo: 'students',
      open: true,
    });
    // On the device, not signed in.
    expect(store.getState().user.loggedIn).toBe(false);
  });

  test('a student already on the device is replaced: new character, first in the list, new tokens', async () => {
    localStorage.setItem('studentTokens', JSON.stringify({ 's-9': { accessToken: 'old', refreshToken: 'old-r' } }));
    const other = { ...earlier, id: 's-2' };
    const { store } = open(signedIn({ id: 's-9', code: '999999', firstName: 'Old', lastName: 'Record' }), [other, earlier]);
    await userEvent.click(screen.getByRole('radio', { name: `${en.auth.chooseAvatar} 2` }));
    await userEvent.keyboard('999999');
    await userEvent.click(screen.getByRole('button', { name: en.continue }));

    await waitFor(() => expect(store.getState().students).toHaveLength(2));
    expect(store.getState().students.map((student) => [student.id, student.character])).toEqual([
      ['s-9', 1],
      ['s-2', 0],
    ]);
    expect(storedTokens()).toEqual({ 's-9': { accessToken: 'access-s-9', refreshToken: 'refresh-s-9' } });
  });

  test.each([
    {
      case: 'a code shorter than six digits',
      keys: '12345',
      reply: undefined,
      desc: en.error.wrongStudentCode,
      navigateTo: undefined,
      sent: 0,
    },
    {
      case: 'a sign-in answered "failed"',
      keys: '123456',
      reply: { data: { softwareStudentLoginV2: { status: 'failed', reason: 'NOT_FOUND', data: null } } },
      desc: en.auth.loginError,
      navigateTo: 'students/add',
      sent: 1,
    },
    {
      case: 'a server error',
      keys: '123456',
      reply: failure('NOT_FOUND'),
      desc: en.error.notFound,
      navigateTo: undefined,
      sent: 1,
    },
    {
      case: 'an error code the client does not know',
      keys: '123456',
      reply: failure('SOMETHING_ELSE', 'the server says no'),
      desc: 'the server says no',
      navigateTo: undefined,
      sent: 1,
    },
  ])('$case: message "$desc", nothing added', async ({ keys, reply, desc, navigateTo, sent }) => {
    const { store, centre } = open(reply);
    await userEvent.keyboard(`${keys}{Enter}`);

    await waitFor(() => expect(store.getState().msg.open).toBe(true));
    expect(store.getState().msg).toEqual({ type: 'error', desc, open: true, ...(navigateTo ? { navigateTo } : {}) });
    expect(centre.requests).toHaveLength(sent);
    expect(store.getState().students).toEqual([]);
    expect(localStorage.getItem('studentTokens')).toBeNull();
    expect(currentPath()).toBe('/students/add');
    // The code typed stays.
    expect(screen.getAllByTestId('code-cell').map((cell) => cell.textContent).join('')).toBe(keys);
  });

  test('a transport failure is shown once, by the client, and the screen stays', async () => {
    const { store, centre } = open('offline' as const);
    await userEvent.keyboard('123456{Enter}');

    await waitFor(() => expect(store.getState().msg.open).toBe(true));
    expect(store.getState().msg).toEqual({ type: 'error', desc: 'Failed to fetch', open: true });
    expect(centre.requests).toHaveLength(1);
    expect(currentPath()).toBe('/students/add');
  });

  test('the teacher entrance code opens the teacher sign-in and sends nothing', async () => {
    const { store, centre } = open();
    await userEvent.keyboard(`${apiSettings.teacherEntranceCode}{Enter}`);
    expect(currentPath()).toBe('/teacher/login');
    expect(centre.requests).toHaveLength(0);
    expect(store.getState().msg.open).toBe(false);
  });

  test('a second submit while the first runs sends nothing and the button shows loading', async () => {
    const reply = held<FakeReply>();
    const { store, centre } = open(() => reply.promise);
    await userEvent.keyboard('123456{Enter}');
    await waitFor(() => expect(centre.requests).toHaveLength(1));
    expect(screen.getByRole('button', { name: en.continue })).toHaveAttribute('aria-busy', 'true');

    await userEvent.keyboard('{Enter}');
    fireEvent.click(screen.getByRole('button', { name: en.continue }));
    reply.release(signedIn({ id: 's-1', code: '123456', firstName: 'A', lastName: 'B' }));

    await waitFor(() => expect(store.getState().students).toHaveLength(1));
    expect(centre.requests).toHaveLength(1);
    expect(screen.getByRole('button', { name: en.continue })).toHaveAttribute('aria-busy', 'false');
  });

  test('the cursor cell has the focus, follows typing and backspace, and keeps it when a character is chosen', async () => {
    open();
    const cells = () => screen.getAllByTestId('code-cell');
    expect(cells()[0]).toHaveFocus();
    await userEvent.keyboard('12');
    expect(cells()[2]).toHaveFocus();
    await userEvent.keyboard('{Backspace}');
    expect(cells()[1]).toHaveFocus();
    expect(cells().map((cell) => cell.textContent)).toEqual(['1', '', '', '', '', '']);
    // Choosing a character does not take the focus from the code.
    await userEvent.click(screen.getByRole('radio', { name: `${en.auth.chooseAvatar} 1` }));
    expect(cells()[1]).toHaveFocus();
  });

  test('the forgotten-code link and the back button lead on', async () => {
    open();
    await userEvent.click(screen.getByRole('button', { name: `${en.auth.forgot}?` }));
    expect(currentPath()).toBe('/students/forgot');
    await userEvent.click(screen.getByRole('button', { name: 'back' }));
    expect(currentPath()).toBe('/students');
  });
});
