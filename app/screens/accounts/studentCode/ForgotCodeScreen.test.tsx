import { fireEvent, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { failure, type FakeReply } from '../../../api/accounts/testing/fakeCentre';
import en from '../../../i18n/catalogues/en-us.json';
import { fill, forgetTokens, openScreen } from '../testing/openScreen';
import { ForgotCodeScreen } from './ForgotCodeScreen';

const general = { exercise: null, program: null, sound: false, language: 'en-us', mode: 'student' } as const;

function open(reply?: FakeReply) {
  return openScreen(<ForgotCodeScreen />, {
    route: '/students/forgot',
    preloadedState: { general },
    answers: reply ? { RESTORE_CODE: reply } : {},
  });
}

afterEach(forgetTokens);

describe('forgotten student code', () => {
  test('the code is sent to the e-mail typed, and the message leads back to the code screen', async () => {
    const { store, centre } = open({ data: { restoreCode: true } });
    expect(screen.getByLabelText(en.auth.email)).toHaveFocus();
    fill(en.auth.email, 'parent@example.mn');
    await userEvent.keyboard('{Enter}');

    await waitFor(() => expect(store.getState().msg.open).toBe(true));
    expect(centre.requests.map((request) => [request.operationName, request.variables])).toEqual([
      ['RESTORE_CODE', { email: 'parent@example.mn' }],
    ]);
    expect(store.getState().msg).toEqual({
      type: 'success',
      desc: en.forgotConfirm.restoreCode.replace('{{email}}', 'parent@example.mn'),
      navigateTo: '/students/add',
      open: true,
    });
  });

  test.each([
    { case: 'a known error code', reply: failure('NOT_FOUND') },
    { case: 'a server message', reply: failure('ANYTHING', 'the server says no') },
    { case: 'no connection', reply: 'offline' as const },
  ])('$case: always "no account found", the e-mail kept', async ({ reply }) => {
    const { store } = open(reply);
    fill(en.auth.email, 'parent@example.mn');
    await userEvent.click(screen.getByRole('button', { name: en.continue }));

    await waitFor(() => expect(store.getState().msg.desc).toBe(en.error.unauthenticated));
    expect(store.getState().msg.type).toBe('error');
    expect(screen.getByLabelText(en.auth.email)).toHaveValue('parent@example.mn');
  });

  test('the e-mail error shows as soon as the field is left; nothing is sent while it stands', async () => {
    const { centre } = open();
    fill(en.auth.email, 'parent@');
    expect(screen.queryByText(en.validation.email)).not.toBeInTheDocument();
    fireEvent.blur(screen.getByLabelText(en.auth.email));
    expect(screen.getByText(en.validation.email)).toBeInTheDocument();
    await userEvent.keyboard('{Enter}');
    expect(centre.requests).toHaveLength(0);
  });
});
