import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { demoGraduate, demoNotifications, namelessGraduate, unconfirmedGraduate } from '../src/demoData.js';
import {
  ACTIVATE_USER,
  CHANGE_USER_PASSWORD,
  DELETE_NOTIFICATION,
  NOTIFICATIONS,
  READ_NOTIFICATION,
  RECOVER_PASSWORD,
  REGISTER_USER,
  RESEND_ACTIVATION_CODE,
  USER_LOGIN,
  USER_LOGOUT,
  USER_VERIFY_ACCESS_TOKEN,
} from './support/operations.js';
import { signInGraduate, signInStudent } from './support/signIn.js';
import { CODE_TTL, startTestCentre, type Answer, type TestCentre } from './support/testCentre.js';

let centre: TestCentre;
beforeAll(async () => {
  centre = await startTestCentre();
});
afterAll(() => centre.close());

let registrations = 0;
/** A new address per test, so tests share the centre without meeting. */
const newAddress = () => `pupil${++registrations}@zintaro.example`;

const register = (username: string, password = 'long-enough-1', name = 'Сараа Бат') =>
  centre.call('graduate', REGISTER_USER, { username, password, name });
const activate = (username: string, activationCode: string) =>
  centre.call('graduate', ACTIVATE_USER, { username, activationCode });
const login = (username: string, password: string) =>
  centre.call('graduate', USER_LOGIN, { input: { params: { username, password }, userInfo: {} } });
const lastCode = (recipient: string, kind: 'activation' | 'recovery') =>
  centre.services.outbox.list(recipient).filter((mail) => mail.kind === kind).at(-1)?.code ?? null;
const change = (username: string, activationCode: string, password: string) =>
  centre.call('graduate', CHANGE_USER_PASSWORD, { username, activationCode, password });

describe('REGISTER_USER and ACTIVATE_USER', () => {
  test('registration mails a code; the code confirms the account once and lets it sign in', async () => {
    const email = newAddress();
    const registered = await register(email.toUpperCase(), 'long-enough-1', '  Сараа Бат ');
    expect(registered.body.data?.registerUser).toEqual({
      __typename: 'User',
      id: expect.stringMatching(/^u-/),
      fullName: 'Сараа Бат',
      email,
      activated: false,
    });
    expect(centre.codeOf(await login(email, 'long-enough-1'))).toBe('NOT_ACTIVATED');

    const code = lastCode(email, 'activation')!;
    expect(code).toMatch(/^\d{6}$/);
    const activated = await activate(email, code);
    expect(activated.body.data?.activateUser).toEqual({ __typename: 'User', id: registered.body.data?.registerUser.id });
    expect(centre.codeOf(await activate(email, code))).toBe('INVALID_CODE');

    const signedIn = await login(email, 'long-enough-1');
    expect(signedIn.body.data?.userLoginV2.userData.user).toMatchObject({ email, activated: true, userNo: expect.stringMatching(/^\d+$/) });
  });

  test.each([
    { case: 'a known address', username: demoGraduate.email, password: 'long-enough-1', name: 'X', code: 'ALREADY_REGISTERED' },
    { case: 'a known address in other letters', username: demoGraduate.email.toUpperCase(), password: 'long-enough-1', name: 'X', code: 'ALREADY_REGISTERED' },
    { case: 'an unconfirmed address', username: unconfirmedGraduate.email, password: 'long-enough-1', name: 'X', code: 'ALREADY_REGISTERED' },
    { case: 'a seven-character password', username: 'short@zintaro.example', password: '1234567', name: 'X', code: 'BAD_USER_INPUT' },
    { case: 'an empty name', username: 'noname@zintaro.example', password: 'long-enough-1', name: '   ', code: 'BAD_USER_INPUT' },
    ...[
      ['a bell', '\u0007'],
      ['a C1 control', '\u0085'],
      ['a right-to-left override', '\u202e'],
      ['a left-to-right isolate', '\u2066'],
      ['a zero-width space', '\u200b'],
      ['a byte-order mark', '\ufeff'],
      ['a soft hyphen', '\u00ad'],
      ['a line separator', '\u2028'],
    ].map(([what, character]) => ({
      case: `a name holding ${what}`,
      username: 'hidden@zintaro.example',
      password: 'long-enough-1',
      name: `Сараа${character}Бат`,
      code: 'BAD_USER_INPUT',
    })),
    { case: 'an address without a domain', username: 'pupil@', password: 'long-enough-1', name: 'X', code: 'BAD_USER_INPUT' },
    { case: 'an address with a hyphen ending a label', username: 'pupil@zintaro-.example', password: 'long-enough-1', name: 'X', code: 'BAD_USER_INPUT' },
    { case: 'an overlong address', username: `${'a'.repeat(250)}@zintaro.example`, password: 'long-enough-1', name: 'X', code: 'BAD_USER_INPUT' },
  ])('$case is refused with $code', async ({ username, password, name, code }) => {
    const mailsBefore = centre.services.outbox.list().length;
    expect(centre.codeOf(await register(username, password, name))).toBe(code);
    expect(centre.services.outbox.list()).toHaveLength(mailsBefore);
  });

  test('a wrong code, an expired code and a replaced code are told apart', async () => {
    const email = newAddress();
    await register(email);
    const first = lastCode(email, 'activation')!;
    const wrong = first === '000000' ? '000001' : '000000';
    expect(centre.codeOf(await activate(email, wrong))).toBe('BAD_CODE');

    await centre.call('graduate', RESEND_ACTIVATION_CODE, { username: email });
    const second = lastCode(email, 'activation')!;
    if (second !== first) expect(centre.codeOf(await activate(email, first))).toBe('BAD_CODE');

    centre.advance(CODE_TTL);
    expect(centre.codeOf(await activate(email, second))).toBe('CODE_EXPIRED');
    await centre.call('graduate', RESEND_ACTIVATION_CODE, { username: email });
    expect((await activate(email, ` ${lastCode(email, 'activation')} `)).body.data?.activateUser.id).toBeTruthy();
  });

  test.each([
    { case: 'an unknown address', username: 'stranger@zintaro.example', code: 'NOT_REGISTERED' },
    { case: 'a confirmed account, which has no code', username: demoGraduate.email, code: 'INVALID_CODE' },
  ])('activating $case is refused with $code', async ({ username, code }) => {
    expect(centre.codeOf(await activate(username, '123456'))).toBe(code);
  });

  test.each([
    { case: 'an unknown address', username: 'stranger@zintaro.example', code: 'NOT_REGISTERED' },
    { case: 'a confirmed account', username: demoGraduate.email, code: 'ALREADY_REGISTERED' },
    { case: 'a malformed address', username: 'stranger', code: 'BAD_USER_INPUT' },
  ])('resending to $case is refused with $code', async ({ username, code }) => {
    expect(centre.codeOf(await centre.call('graduate', RESEND_ACTIVATION_CODE, { username }))).toBe(code);
  });
});

describe('USER_LOGIN', () => {
  test('signs a confirmed graduate in with tokens and the account', async () => {
    const answer = await login(demoGraduate.email, demoGraduate.password);
    expect(answer.body.data?.userLoginV2).toEqual({
      __typename: 'UserLoginResult',
      status: 'success',
      reason: null,
      userData: {
        __typename: 'UserData',
        accessToken: expect.stringMatching(/^[\w-]{43}$/),
        refreshToken: expect.stringMatching(/^[\w-]{43}$/),
        user: {
          __typename: 'User',
          id: demoGraduate.id,
          fullName: demoGraduate.fullName,
          email: demoGraduate.email,
          activated: true,
          userNo: demoGraduate.userNo,
        },
      },
    });
  });

  test('a graduate without a name signs in with an empty name', async () => {
    const answer = await login(namelessGraduate.email, namelessGraduate.password);
    expect(answer.body.data?.userLoginV2.userData.user.fullName).toBe('');
  });

  test.each([
    { case: 'a wrong password', username: demoGraduate.email, password: 'wrong-password', code: 'BAD_CREDENTIALS' },
    { case: 'an unknown address', username: 'stranger@zintaro.example', password: demoGraduate.password, code: 'BAD_CREDENTIALS' },
    { case: 'an unconfirmed account', username: unconfirmedGraduate.email, password: unconfirmedGraduate.password, code: 'NOT_ACTIVATED' },
    { case: 'an unconfirmed account with a wrong password', username: unconfirmedGraduate.email, password: 'wrong-password', code: 'BAD_CREDENTIALS' },
    { case: 'a malformed address', username: 'graduate', password: demoGraduate.password, code: 'BAD_USER_INPUT' },
  ])('$case is refused with $code', async ({ username, password, code }) => {
    expect(centre.codeOf(await login(username, password))).toBe(code);
  });

  test('an account the centre closed is answered "failed"', async () => {
    const email = newAddress();
    await register(email);
    await activate(email, lastCode(email, 'activation')!);
    centre.services.accounts.setDisabled(centre.services.accounts.bySignInName('graduate', email)!, true);
    expect((await login(email, 'long-enough-1')).body.data?.userLoginV2).toMatchObject({
      status: 'failed',
      reason: 'ACCOUNT_DISABLED',
      userData: null,
    });
  });

  test('what the program tells about itself is optional but checked', async () => {
    const input = (userInfo: unknown) => ({ params: { username: demoGraduate.email, password: demoGraduate.password }, userInfo });
    const ok = await centre.call('graduate', USER_LOGIN, { input: input({ platform: 'linux', appVersion: '1.0.5' }) });
    expect(ok.body.data?.userLoginV2.status).toBe('success');
    const overlong = await centre.call('graduate', USER_LOGIN, { input: input({ deviceName: 'x'.repeat(201) }) });
    expect(centre.codeOf(overlong)).toBe('BAD_USER_INPUT');
  });
});

describe('RECOVER_PASSWORD and CHANGE_USER_PASSWORD', () => {
  test('the mailed code sets a new password and signs the old sign-ins out', async () => {
    const email = newAddress();
    await register(email, 'old-password-1');
    await activate(email, lastCode(email, 'activation')!);
    const oldSignIn = await signInGraduate(centre, email, 'old-password-1');

    expect(centre.codeOf(await change(email, '123456', 'new-password-1'))).toBe('INVALID_CODE');
    expect((await centre.call('graduate', RECOVER_PASSWORD, { username: email })).body.data?.recoverPassword).toBe(true);
    const code = lastCode(email, 'recovery')!;
    expect(centre.codeOf(await change(email, code, 'short'))).toBe('BAD_USER_INPUT');
    expect(centre.codeOf(await change(email, code === '999999' ? '999998' : '999999', 'new-password-1'))).toBe('BAD_CODE');
    expect((await change(email, code, 'new-password-1')).body.data?.changeUserPassword).toBe(true);

    expect(centre.codeOf(await login(email, 'old-password-1'))).toBe('BAD_CREDENTIALS');
    expect((await login(email, 'new-password-1')).body.data?.userLoginV2.status).toBe('success');
    const verify = await centre.call('graduate', USER_VERIFY_ACCESS_TOKEN, {}, { token: oldSignIn.accessToken });
    expect(centre.codeOf(verify)).toBe('INVALID_TOKEN');
    expect(centre.codeOf(await change(email, code, 'newer-password-1'))).toBe('INVALID_CODE');
  });

  test('an expired recovery code is told so', async () => {
    await centre.call('graduate', RECOVER_PASSWORD, { username: namelessGraduate.email });
    centre.advance(CODE_TTL + 1);
    const answer = await change(namelessGraduate.email, lastCode(namelessGraduate.email, 'recovery')!, 'another-pass-1');
    expect(centre.codeOf(answer)).toBe('CODE_EXPIRED');
  });

  test.each([
    { case: 'an unknown address', username: 'stranger@zintaro.example', code: 'NOT_REGISTERED' },
    { case: 'an unconfirmed account', username: unconfirmedGraduate.email, code: 'NOT_ACTIVATED' },
  ])('recovering $case is refused with $code', async ({ username, code }) => {
    expect(centre.codeOf(await centre.call('graduate', RECOVER_PASSWORD, { username }))).toBe(code);
  });

  test('changing the password of an unknown address is refused with NOT_REGISTERED', async () => {
    expect(centre.codeOf(await change('stranger@zintaro.example', '123456', 'new-password-1'))).toBe('NOT_REGISTERED');
  });
});

describe.each([
  {
    kind: 'activation' as const,
    /** A new account with a code of this kind mailed. */
    withCode: async () => {
      const email = newAddress();
      await register(email);
      return email;
    },
    askAgain: (email: string) => centre.call('graduate', RESEND_ACTIVATION_CODE, { username: email }),
    tryCode: (email: string, code: string) => activate(email, code),
    accepted: (answer: Answer) => typeof answer.body.data?.activateUser?.id === 'string',
  },
  {
    kind: 'recovery' as const,
    withCode: async () => {
      const email = newAddress();
      await register(email);
      await activate(email, lastCode(email, 'activation')!);
      await centre.call('graduate', RECOVER_PASSWORD, { username: email });
      return email;
    },
    askAgain: (email: string) => centre.call('graduate', RECOVER_PASSWORD, { username: email }),
    tryCode: (email: string, code: string) => change(email, code, 'new-password-1'),
    accepted: (answer: Answer) => answer.body.data?.changeUserPassword === true,
  },
])('guessing $kind codes', ({ kind, withCode, askAgain, tryCode, accepted }) => {
  const othersThan = (code: string, count: number) =>
    Array.from({ length: count }, (_, index) => String((Number(code) + index + 1) % 1_000_000).padStart(6, '0'));

  test('five wrong tries void the code, even sent at once and followed by the right one; a new code works', async () => {
    const email = await withCode();
    const code = lastCode(email, kind)!;
    const burst = await Promise.all(othersThan(code, 8).map((wrong) => tryCode(email, wrong)));
    expect(burst.map((answer) => centre.codeOf(answer)).sort()).toEqual([
      ...Array(5).fill('BAD_CODE'),
      ...Array(3).fill('CODE_EXPIRED'),
    ]);
    expect(centre.codeOf(await tryCode(email, code))).toBe('CODE_EXPIRED');

    await askAgain(email);
    const next = lastCode(email, kind)!;
    for (const wrong of othersThan(next, 4)) expect(centre.codeOf(await tryCode(email, wrong))).toBe('BAD_CODE');
    expect(accepted(await tryCode(email, next))).toBe(true);
  });
});

describe('notifications', () => {
  test('a graduate reads the list newest first, marks one read and deletes one', async () => {
    const { accessToken: token } = await signInGraduate(centre, demoGraduate.email, demoGraduate.password);
    const list = async () =>
      (await centre.call('graduate', NOTIFICATIONS, { userId: demoGraduate.id }, { token })).body.data?.notifications;

    const before = await list();
    expect(before.map((n: { title: string }) => n.title)).toEqual(demoNotifications.map((n) => n.title).reverse());
    expect(before[0]).toEqual({
      __typename: 'Notification',
      id: expect.stringMatching(/^\d+$/),
      title: demoNotifications[2].title,
      body: demoNotifications[2].body,
      read: false,
      createdAt: demoNotifications[2].createdAt,
    });

    const read = await centre.call('graduate', READ_NOTIFICATION, { notificationId: before[0].id }, { token });
    expect(read.body.data?.readNotification).toEqual({ __typename: 'Notification', id: before[0].id });
    const removed = await centre.call('graduate', DELETE_NOTIFICATION, { notificationId: before[1].id }, { token });
    expect(removed.body.data?.deleteNotification).toBe(true);

    const after = await list();
    expect(after.map((n: { id: string; read: boolean }) => [n.id, n.read])).toEqual([
      [before[0].id, true],
      [before[2].id, true],
    ]);
    const again = await centre.call('graduate', DELETE_NOTIFICATION, { notificationId: before[1].id }, { token });
    expect(centre.codeOf(again)).toBe('NOT_FOUND');
  });

  test.each([
    { case: "another graduate's list", operation: NOTIFICATIONS, variables: () => ({ userId: demoGraduate.id }), code: 'FORBIDDEN' },
    { case: 'a malformed user id', operation: NOTIFICATIONS, variables: () => ({ userId: 'u 1' }), code: 'BAD_USER_INPUT' },
    { case: "reading another graduate's notification", operation: READ_NOTIFICATION, variables: (theirs: string) => ({ notificationId: theirs }), code: 'NOT_FOUND' },
    { case: "deleting another graduate's notification", operation: DELETE_NOTIFICATION, variables: (theirs: string) => ({ notificationId: theirs }), code: 'NOT_FOUND' },
    { case: 'an id that is no number', operation: READ_NOTIFICATION, variables: () => ({ notificationId: 'abc' }), code: 'NOT_FOUND' },
  ])('$case is refused with $code', async ({ operation, variables, code }) => {
    const { accessToken: token } = await signInGraduate(centre, namelessGraduate.email, namelessGraduate.password);
    const [theirs] = centre.services.notifications.of(demoGraduate.id);
    expect(centre.codeOf(await centre.call('graduate', operation, variables(theirs.id), { token }))).toBe(code);
    expect(centre.services.notifications.of(demoGraduate.id)[0]).toEqual(theirs);
  });

  test('a student has no notifications', async () => {
    const { accessToken: token } = await signInStudent(centre, '123456');
    const answer = await centre.call('graduate', NOTIFICATIONS, { userId: 'st-1' }, { token });
    expect(centre.codeOf(answer)).toBe('FORBIDDEN');
  });

  test('confirming an account brings a welcome notification', async () => {
    const email = newAddress();
    const id = (await register(email)).body.data?.registerUser.id;
    await activate(email, lastCode(email, 'activation')!);
    expect(centre.services.notifications.of(id)).toHaveLength(1);
  });
});

describe('USER_VERIFY_ACCESS_TOKEN and USER_LOGOUT', () => {
  test('sign-out ends the sign-in of the token', async () => {
    const { accessToken: token } = await signInGraduate(centre, demoGraduate.email, demoGraduate.password);
    expect((await centre.call('graduate', USER_VERIFY_ACCESS_TOKEN, {}, { token })).body.data?.userVerifyAccessToken).toBe(true);
    expect((await centre.call('graduate', USER_LOGOUT, {}, { token })).body.data?.userLogout).toBe(true);
    for (const operation of [USER_VERIFY_ACCESS_TOKEN, USER_LOGOUT]) {
      expect(centre.codeOf(await centre.call('graduate', operation, {}, { token }))).toBe('INVALID_TOKEN');
    }
  });
});

test('student operations are not part of the graduate endpoint', async () => {
  const answer = await centre.call('graduate', 'mutation SOFTWARE_USER_LOGOUT { softwareUserLogout }');
  expect(centre.codeOf(answer)).toBe('GRAPHQL_VALIDATION_FAILED');
});
