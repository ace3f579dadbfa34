import { act, fireEvent, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useEffect } from 'react';
import { Route, Routes, useNavigate } from 'react-router-dom';
import { failure, type FakeAnswer } from '../../../api/accounts/testing/fakeCentre';
import en from '../../../i18n/catalogues/en-us.json';
import { forgetTokens, openScreen } from '../testing/openScreen';
import { ConfirmAccountScreen } from './ConfirmAccountScreen';
import { confirmationState } from './navigationState';

const general = { exercise: null, program: null, sound: false, language: 'en-us', mode: 'graduated' } as const;
const EMAIL = 'tuul@example.mn';

/** Opens the confirmation as the sign-in and registration screens do, with the e-mail as state. */
function Arrive() {
  const navigate = useNavigate();
  useEffect(() => {
    void navigate('/graduated/register/confirm', { state: confirmationState(EMAIL) });
  }, [navigate]);
  return null;
}

function open(answers: Record<string, FakeAnswer> = {}) {
  const user = userEvent.setup();
  const opened = openScreen(
    <Routes>
      <Route path="/" element={<Arrive />} />
      <Route path="/graduated/register/confirm" element={<ConfirmAccountScreen />} />
    </Routes>,
    { preloadedState: { general }, answers },
  );
  return { ...opened, user };
}

const resendLink = () => screen.getByRole('button', { name: 'click here' });
const resendLine = () => resendLink().parentElement!.textContent;
const typeCode = (code: string) =>
  fireEvent.change(screen.getByPlaceholderText(en.userConfirm.confirmCode), { target: { value: code } });
const seconds = (count: number) => act(() => vi.advanceTimersByTime(count * 1000));

// Only the countdown's clock is faked; everything else runs in real time.
beforeEach(() => vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] }));
afterEach(() => {
  vi.useRealTimers();
  forgetTokens();
});

describe('account confirmation', () => {
  test('shows the e-mail the code went to', () => {
    open();
    expect(screen.getByText(EMAIL)).toBeInTheDocument();
  });

  test('resending opens a second after entry, then waits a minute counted down to the second', async () => {
    const { user, centre } = open({ RESEND_ACTIVATION_CODE: { data: { resendActivationCode: true } } });
    expect(resendLink()).toBeDisabled();
    expect(resendLine()).toContain('click here 00:00 to resend');

    await seconds(1);
    expect(resendLink()).toBeEnabled();
    expect(resendLine()).toContain('click here  to resend');

    await user.click(resendLink());
    await waitFor(() => expect(resendLine()).toContain('01:00'));
    expect(resendLink()).toBeDisabled();
    expect(centre.requests.map((request) => [request.operationName, request.variables])).toEqual([
      ['RESEND_ACTIVATION_CODE', { username: EMAIL }],
    ]);

    await seconds(59);
    expect(resendLine()).toContain('00:01');
    await seconds(1);
    expect(resendLine()).toContain('00:00');
    expect(resendLink()).toBeDisabled();
    await seconds(1);
    expect(resendLine()).toContain('click here  to resend');
    expect(resendLink()).toBeEnabled();
  });

  test('a refused resend shows the error and does not restart the countdown', async () => {
    const { user, store, centre } = open({ RESEND_ACTIVATION_CODE: failure('NOT_REGISTERED') });
    await seconds(1);
    await user.click(resendLink());
    await waitFor(() => expect(store.getState().msg.desc).toBe(en.error.notRegistered));
    expect(resendLink()).toBeEnabled();
    expect(resendLine()).not.toMatch(/\d\d:\d\d/);
    expect(centre.requests).toHaveLength(1);
  });

  test('the right code confirms the account and leads to the sign-in', async () => {
    const { user, store, centre } = open({ ACTIVATE_USER: { data: { activateUser: { id: 'g-5' } } } });
    typeCode('4821');
    await user.click(screen.getByRole('button', { name: en.confirm }));

    await waitFor(() => expect(store.getState().msg.open).toBe(true));
    expect(centre.requests[0].variables).toEqual({ username: EMAIL, activationCode: '4821' });
    expect(store.getState().msg).toEqual({
      type: 'success',
      desc: en.auth.successRegister,
      navigateTo: '/graduated/login',
      open: true,
    });
  });

  test.each([
    ['BAD_CODE', en.error.badCode],
    ['INVALID_CODE', en.error.invalidCode],
    ['CODE_EXPIRED', en.error.codeExpired],
  ])('%s shows "%s" and keeps the code', async (code, desc) => {
    const { user, store } = open({ ACTIVATE_USER: failure(code) });
    typeCode('0000');
    await user.click(screen.getByRole('button', { name: en.confirm }));
    await waitFor(() => expect(store.getState().msg.desc).toBe(desc));
    expect(screen.getByPlaceholderText(en.userConfirm.confirmCode)).toHaveValue('0000');
  });

  test('an empty code is refused under the field; Enter does not confirm', async () => {
    const { user, centre } = open();
    await user.type(screen.getByPlaceholderText(en.userConfirm.confirmCode), '12{Enter}');
    await seconds(1);
    expect(centre.requests).toHaveLength(0);
    await user.clear(screen.getByPlaceholderText(en.userConfirm.confirmCode));
    await user.click(screen.getByRole('button', { name: en.confirm }));
    expect(screen.getByText(en.validation.empty)).toBeInTheDocument();
    expect(centre.requests).toHaveLength(0);
  });
});
