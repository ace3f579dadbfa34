import { screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { Route, Routes } from 'react-router-dom';
import { failure, type FakeReply } from '../../../api/accounts/testing/fakeCentre';
import en from '../../../i18n/catalogues/en-us.json';
import { currentPath, fill, forgetTokens, openScreen } from '../testing/openScreen';
import { ConfirmAccountScreen } from './ConfirmAccountScreen';
import { RegisterScreen } from './RegisterScreen';

const general = { exercise: null, program: null, sound: false, language: 'en-us', mode: 'graduated' } as const;

function open(reply?: FakeReply) {
  return openScreen(
    <Routes>
      <Route path="/graduated/register" element={<RegisterScreen />} />
      <Route path="/graduated/register/confirm" element={<ConfirmAccountScreen />} />
      <Route path="*" element={null} />
    </Routes>,
    { route: '/graduated/register', preloadedState: { general }, answers: reply ? { REGISTER_USER: reply } : {} },
  );
}

const labels = [en.auth.email, en.auth.name, en.auth.password, en.auth.repeatPassword] as const;

function fillIn(values: readonly string[]) {
  for (const [index, value] of values.entries()) fill(labels[index], value);
}

/** The error under each field, in the form's order ("" where none shows). */
function fieldErrors(): string[] {
  return labels.map((label) => {
    const described = screen.getByLabelText(label).getAttribute('aria-describedby');
    return described ? document.getElementById(described)!.textContent! : '';
  });
}

afterEach(forgetTokens);

describe('registration', () => {
  test('a new account is registered and the confirmation opens with its e-mail', async () => {
    const { centre } = open({ data: { registerUser: { id: 'g-5', fullName: 'Tuul', email: 'tuul@example.mn', activated: false } } });
    fillIn(['tuul@example.mn', 'Tuul', 'password1', 'password1']);
    await userEvent.keyboard('{Enter}');

    await waitFor(() => expect(currentPath()).toBe('/graduated/register/confirm'));
    expect(centre.requests.map((request) => [request.operationName, request.variables])).toEqual([
      ['REGISTER_USER', { username: 'tuul@example.mn', password: 'password1', name: 'Tuul' }],
    ]);
    expect(screen.getByText('tuul@example.mn')).toBeInTheDocument();
  });

  test('a known e-mail shows "already registered" and keeps the form', async () => {
    const { store } = open(failure('ALREADY_REGISTERED'));
    fillIn(['tuul@example.mn', 'Tuul', 'password1', 'password1']);
    await userEvent.click(screen.getByRole('button', { name: en.auth.register }));

    await waitFor(() => expect(store.getState().msg.desc).toBe(en.error.alreadyRegistered));
    expect(currentPath()).toBe('/graduated/register');
    expect(screen.getByLabelText(en.auth.name)).toHaveValue('Tuul');
  });

  test.each([
    { values: ['', '', '', ''], errors: [en.validation.empty, en.validation.empty, en.validation.empty, ''] },
    { values: ['x@', 'T', 'short', 'short'], errors: [en.validation.email, '', en.validation.min8, ''] },
    { values: ['x@y.mn', 'T', 'password1', 'password2'], errors: ['', '', '', en.validation.passwordMismatch] },
    { values: ['x@y.mn', 'T', 'password1', ''], errors: ['', '', '', en.validation.passwordMismatch] },
  ])('$values: errors $errors, nothing sent', async ({ values, errors }) => {
    const { centre } = open();
    fillIn(values);
    expect(fieldErrors()).toEqual(['', '', '', '']);
    await userEvent.keyboard('{Enter}');
    expect(fieldErrors()).toEqual(errors);
    expect(centre.requests).toHaveLength(0);
  });

  test('errors follow the typing once shown', async () => {
    open();
    fillIn(['x@y.mn', 'T', 'password1', 'password']);
    await userEvent.keyboard('{Enter}');
    expect(fieldErrors()[3]).toBe(en.validation.passwordMismatch);
    await userEvent.type(screen.getByLabelText(en.auth.repeatPassword), '1');
    expect(fieldErrors()[3]).toBe('');
  });

  test('the sign-in link opens the graduate sign-in', async () => {
    open();
    await userEvent.click(screen.getByRole('button', { name: en.auth.login }));
    expect(currentPath()).toBe('/graduated/login');
  });
});
