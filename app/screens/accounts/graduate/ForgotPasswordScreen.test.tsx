import { fireEvent, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { Route, Routes } from 'react-router-dom';
import { failure, type FakeAnswer } from '../../../api/accounts/testing/fakeCentre';
import en from '../../../i18n/catalogues/en-us.json';
import { currentPath, fill, forgetTokens, openScreen } from '../testing/openScreen';
import { ForgotPasswordScreen } from './ForgotPasswordScreen';
import { NewPasswordScreen } from './NewPasswordScreen';

const general = { exercise: null, program: null, sound: false, language: 'en-us', mode: 'graduated' } as const;
const EMAIL = 'nomin@example.mn';

function open(answers: Record<string, FakeAnswer>) {
  return openScreen(
    <Routes>
      <Route path="/graduated/forgot" element={<ForgotPasswordScreen />} />
      <Route path="/graduated/forgot/confirm" element={<NewPasswordScreen />} />
    </Routes>,
    { route: '/graduated/forgot', preloadedState: { general }, answers },
  );
}

async function askForCode() {
  fill(en.auth.email, EMAIL);
  await userEvent.keyboard('{Enter}');
  await waitFor(() => expect(currentPath()).toBe('/graduated/forgot/confirm'));
}

function fillNewPassword(code: string, password: string, confirmation: string) {
  fill(en.forgotConfirm.verificationCode, code);
  fill(en.forgotConfirm.newPassword, password);
  fill(en.forgotConfirm.newPasswordConfirm, confirmation);
}

afterEach(forgetTokens);

describe('forgotten password', () => {
  test('the recovery code and a new password change the password; the message leads to the sign-in', async () => {
    const { store, centre } = open({
      RECOVER_PASSWORD: { data: { recoverPassword: true } },
      CHANGE_USER_PASSWORD: { data: { changeUserPassword: true } },
    });
    await askForCode();
    expect(screen.getByText(EMAIL)).toBeInTheDocument();

    fillNewPassword('777111', 'brand-new-1', 'brand-new-1');
    await userEvent.click(screen.getByRole('button', { name: en.continue }));

    await waitFor(() => expect(store.getState().msg.open).toBe(true));
    expect(centre.requests.map((request) => [request.operationName, request.variables])).toEqual([
      ['RECOVER_PASSWORD', { username: EMAIL }],
      ['CHANGE_USER_PASSWORD', { username: EMAIL, activationCode: '777111', password: 'brand-new-1' }],
    ]);
    expect(store.getState().msg).toEqual({
      type: 'success',
      desc: en.auth.successChangePassword,
      navigateTo: '/graduated/login',
      open: true,
    });
  });

  test('an unknown e-mail shows "not registered" and stays', async () => {
    const { store } = open({ RECOVER_PASSWORD: failure('NOT_REGISTERED') });
    fill(en.auth.email, EMAIL);
    await userEvent.keyboard('{Enter}');
    await waitFor(() => expect(store.getState().msg.desc).toBe(en.error.notRegistered));
    expect(currentPath()).toBe('/graduated/forgot');
  });

  test('the e-mail error shows once the field is left', () => {
    open({});
    fill(en.auth.email, 'nomin');
    fireEvent.blur(screen.getByLabelText(en.auth.email));
    expect(screen.getByText(en.validation.email)).toBeInTheDocument();
  });

  test.each([
    { values: ['', '', ''], errors: [en.validation.empty, en.validation.empty] },
    { values: ['1', 'short', 'short'], errors: [en.validation.min8] },
    { values: ['1', 'long-enough', 'long-enougH'], errors: [en.validation.passwordMismatch] },
  ])('new password $values: $errors, nothing sent', async ({ values, errors }) => {
    const { centre } = open({ RECOVER_PASSWORD: { data: { recoverPassword: true } } });
    await askForCode();
    fillNewPassword(values[0], values[1], values[2]);
    await userEvent.keyboard('{Enter}');
    expect(screen.getAllByText(/must be at least|cannot be empty|do not match/).map((e) => e.textContent)).toEqual(errors);
    expect(centre.sent()).toEqual(['RECOVER_PASSWORD']);
  });

  test('a wrong recovery code shows the server\'s verdict and keeps the fields', async () => {
    const { store } = open({
      RECOVER_PASSWORD: { data: { recoverPassword: true } },
      CHANGE_USER_PASSWORD: failure('BAD_CODE'),
    });
    await askForCode();
    fillNewPassword('000000', 'brand-new-1', 'brand-new-1');
    await userEvent.keyboard('{Enter}');
    await waitFor(() => expect(store.getState().msg.desc).toBe(en.error.badCode));
    expect(screen.getByLabelText(en.forgotConfirm.verificationCode)).toHaveValue('000000');
  });
});
