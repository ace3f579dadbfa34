import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { Route, Routes } from 'react-router-dom';
import { failure, type FakeReply } from '../../../api/accounts/testing/fakeCentre';
import { getAccessToken } from '../../../api/tokenStore';
import en from '../../../i18n/catalogues/en-us.json';
import { currentPath, fill, forgetTokens, openScreen } from '../testing/openScreen';
import { ConfirmAccountScreen } from './ConfirmAccountScreen';
import { GraduateLoginScreen } from './GraduateLoginScreen';

const general = { exercise: null, program: null, sound: false, language: 'en-us', mode: 'graduated' } as const;

function open(reply?: FakeReply) {
  return openScreen(
    <Routes>
      <Route path="/graduated/login" element={<GraduateLoginScreen />} />
      <Route path="/graduated/register/confirm" element={<ConfirmAccountScreen />} />
      <Route path="*" element={null} />
    </Routes>,
    { route: '/graduated/login', preloadedState: { general }, answers: reply ? { USER_LOGIN: reply } : {} },
  );
}

function fillIn(email: string, password: string) {
  fill(en.auth.email, email);
  fill(en.auth.password, password);
}

const account = (user: Record<string, unknown>): FakeReply => ({
  data: {
    userLoginV2: {
      status: 'success',
      reason: null,
      userData: { accessToken: 'grad-access', refreshToken: 'grad-refresh', user: { activated: true, ...user } },
    },
  },
});

afterEach(forgetTokens);

describe('graduate sign-in', () => {
  test.each([
    {
      case: 'an account with a name',
      user: { id: 'g-1', fullName: 'Nomin Bat', email: 'nomin@example.mn', userNo: 'U-17' },
      record: { id: 'g-1', fullName: 'Nomin Bat', email: 'nomin@example.mn', code: 'U-17', avatar: '', loggedIn: true },
    },
    {
      case: 'an account without a name or e-mail',
      user: { id: 'g-2', fullName: '', email: null, userNo: 'U-18' },
      record: { id: 'g-2', fullName: 'Зочин', email: '', code: 'U-18', avatar: '', loggedIn: true },
    },
  ])('$case signs in and opens the programs', async ({ user, record }) => {
    const { store, centre } = open(account(user));
    fillIn('nomin@example.mn', 'secret');
    await userEvent.keyboard('{Enter}');

    await waitFor(() => expect(currentPath()).toBe('/programs'));
    expect(centre.requests[0].variables).toEqual({
      input: { params: { username: 'nomin@example.mn', password: 'secret' }, userInfo: {} },
    });
    expect(centre.requests[0].url).toBe('http://127.0.0.1:4000/graduate/api');
    expect(store.getState().user).toEqual(record);
    expect(getAccessToken()).toBe('grad-access');
    expect(localStorage.getItem('refreshToken')).toBe('grad-refresh');
  });

  test.each([
    {
      case: 'a sign-in answered "failed"',
      reply: { data: { userLoginV2: { status: 'failed', reason: 'BAD_CREDENTIALS', userData: null } } },
      desc: en.auth.loginError,
    },
    { case: 'wrong e-mail or password', reply: failure('BAD_CREDENTIALS'), desc: en.error.badCredentials },
  ])('$case: "$desc", signed out, the form kept', async ({ reply, desc }) => {
    const { store } = open(reply);
    fillIn('nomin@example.mn', 'wrong');
    await userEvent.click(screen.getByRole('button', { name: en.auth.login }));

    await waitFor(() => expect(store.getState().msg.open).toBe(true));
    expect(store.getState().msg.desc).toBe(desc);
    expect(store.getState().user.loggedIn).toBe(false);
    expect(getAccessToken()).toBeUndefined();
    expect(screen.getByLabelText(en.auth.email)).toHaveValue('nomin@example.mn');
    expect(screen.queryByRole('progressbar')).not.toBeInTheDocument();
  });

  test('an account not yet confirmed gets its own notice, which leads to the confirmation with the e-mail', async () => {
    const { store } = open(failure('NOT_ACTIVATED'));
    fillIn('new@example.mn', 'secret12');
    await userEvent.keyboard('{Enter}');

    const notice = await screen.findByRole('dialog');
    expect(within(notice).getByText(en.error.notActivated)).toBeInTheDocument();
    expect(store.getState().msg.open).toBe(false);

    await userEvent.click(within(notice).getByRole('button', { name: en.close }));
    await waitFor(() => expect(currentPath()).toBe('/graduated/register/confirm'));
    expect(screen.getByText('new@example.mn')).toBeInTheDocument();
    expect(screen.getByText(/00:00/)).toBeInTheDocument();
  });

  test.each([
    { email: '', password: '', errors: [en.validation.empty, en.validation.empty] },
    { email: 'not-an-address', password: '', errors: [en.validation.email, en.validation.empty] },
    { email: 'a@b.mn', password: '', errors: [en.validation.empty] },
  ])('"$email" / "$password" shows $errors after a submit and sends nothing', async ({ email, password, errors }) => {
    const { centre } = open();
    fillIn(email, password);
    // Leaving a field does not yet show its error on this form.
    await userEvent.click(screen.getByLabelText(en.auth.password));
    await userEvent.click(screen.getByLabelText(en.auth.email));
    expect(screen.queryByText(en.validation.empty)).not.toBeInTheDocument();

    await userEvent.keyboard('{Enter}');
    expect(screen.getAllByText(/^(This field cannot be empty!|Incorrect e-mail!)$/).map((e) => e.textContent)).toEqual(errors);
    expect(centre.requests).toHaveLength(0);
  });

  test.each([
    { link: 'Forgot password?', lands: '/graduated/forgot' },
    { link: en.auth.register, lands: '/graduated/register' },
    { link: 'back', lands: '/' },
  ])('"$link" opens $lands', async ({ link, lands }) => {
    open();
    await userEvent.click(screen.getByRole('button', { name: link }));
    expect(currentPath()).toBe(lands);
  });
});
