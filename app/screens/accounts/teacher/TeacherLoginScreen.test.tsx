import { fireEvent, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { failure, type FakeReply } from '../../../api/accounts/testing/fakeCentre';
import { getAccessToken } from '../../../api/tokenStore';
import en from '../../../i18n/catalogues/en-us.json';
import { currentPath, fill, forgetTokens, openScreen } from '../testing/openScreen';
import { TeacherLoginScreen } from './TeacherLoginScreen';

const general = { exercise: null, program: null, sound: false, language: 'en-us', mode: 'student' } as const;

function open(reply?: FakeReply) {
  return openScreen(<TeacherLoginScreen />, {
    route: '/teacher/login',
    preloadedState: { general },
    answers: reply ? { TEACHER_LOGIN: reply } : {},
  });
}

function signIn() {
  fill(en.auth.email, 'teacher@example.mn');
  fill(en.auth.password, 'chalk-dust');
  return userEvent.keyboard('{Enter}');
}

afterEach(forgetTokens);

describe('teacher sign-in', () => {
  test('a teacher signs in: mode teacher, the admin as user, tokens held, programs open', async () => {
    const { store, centre } = open({
      data: {
        teacherLogin: {
          status: 'success',
          reason: null,
          token: 't-access',
          refreshToken: 't-refresh',
          admin: { id: 'a-1', fullName: 'Bagsh Oyun' },
        },
      },
    });
    expect(screen.getByLabelText(en.auth.email)).toHaveFocus();
    await signIn();

    await waitFor(() => expect(currentPath()).toBe('/programs'));
    expect(centre.requests[0].variables).toEqual({
      input: { username: 'teacher@example.mn', password: 'chalk-dust', softwareCode: 'ZINTARO_MATH' },
    });
    expect(centre.requests[0].url).toBe('http://127.0.0.1:4000/student/api');
    expect(store.getState().general.mode).toBe('teacher');
    expect(store.getState().user).toEqual({ id: 'a-1', fullName: 'Bagsh Oyun', loggedIn: true });
    expect(getAccessToken()).toBe('t-access');
    expect(localStorage.getItem('refreshToken')).toBe('t-refresh');
  });

  test.each([
    {
      case: 'answered "failed"',
      reply: { data: { teacherLogin: { status: 'failed', reason: 'BAD_CREDENTIALS', token: null, refreshToken: null, admin: null } } },
      msg: { type: 'error', desc: en.auth.loginError, navigateTo: 'teacher/login', open: true },
    },
    {
      case: 'refused by the server',
      reply: failure('BAD_CREDENTIALS'),
      msg: { type: 'error', desc: en.error.badCredentials, open: true },
    },
  ])('$case: signed out, mode unchanged', async ({ reply, msg }) => {
    const { store } = open(reply);
    await signIn();
    await waitFor(() => expect(store.getState().msg.open).toBe(true));
    expect(store.getState().msg).toEqual(msg);
    expect(store.getState().general.mode).toBe('student');
    expect(store.getState().user.loggedIn).toBe(false);
    expect(getAccessToken()).toBeUndefined();
    expect(screen.getByRole('button', { name: en.login })).toHaveAttribute('aria-busy', 'false');
  });

  test('each field shows its error once left', () => {
    open();
    fireEvent.blur(screen.getByLabelText(en.auth.email));
    expect(screen.getAllByText(en.validation.empty)).toHaveLength(1);
    fireEvent.blur(screen.getByLabelText(en.auth.password));
    expect(screen.getAllByText(en.validation.empty)).toHaveLength(2);
  });
});
