import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { demoGraduate, demoStudents, unconfirmedGraduate } from '../src/demoData.js';
import {
  ACTIVATE_USER,
  REFRESH_ACCESS_TOKEN_V2,
  REGISTER_USER,
  RESEND_ACTIVATION_CODE,
  SOFTWARE_LOG,
  SOFTWARE_USER_VERIFY_ACCESS_TOKEN,
} from './support/operations.js';
import { signInStudent } from './support/signIn.js';
import { startTestCentre, type TestCentre } from './support/testCentre.js';

let centre: TestCentre;
beforeAll(async () => {
  centre = await startTestCentre({ testControl: true });
});
afterAll(() => centre.close());

const student = demoStudents[0];
const control = async (path: string, body?: unknown) => {
  const response = await fetch(`${centre.url}/__test/${path}`, {
    method: body === undefined ? 'GET' : 'POST',
    headers: { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  return { status: response.status, body: (await response.json()) as any };
};
const verify = (token: string) => centre.call('student', SOFTWARE_USER_VERIFY_ACCESS_TOKEN, {}, { token });
const renew = (refreshToken: string) => centre.call('student', REFRESH_ACCESS_TOKEN_V2, { refreshToken }, { token: null });

test('is not served unless switched on', async () => {
  const plain = await startTestCentre();
  try {
    expect((await fetch(`${plain.url}/__test/outbox`)).status).toBe(404);
    expect((await fetch(`${plain.url}/__test/reset`, { method: 'POST' })).status).toBe(404);
  } finally {
    await plain.close();
  }
});

test('reads the outbox, all of it or one recipient\'s', async () => {
  await centre.call('graduate', RESEND_ACTIVATION_CODE, { username: unconfirmedGraduate.email });
  const mine = await control(`outbox?to=${encodeURIComponent(unconfirmedGraduate.email)}`);
  expect(mine.body.at(-1)).toMatchObject({ recipient: unconfirmedGraduate.email, kind: 'activation', code: expect.stringMatching(/^\d{6}$/) });
  expect((await control('outbox?to=nobody%40zintaro.example')).body).toEqual([]);
  expect((await control('outbox')).body.length).toBeGreaterThanOrEqual(mine.body.length);
});

test('reads the activity log', async () => {
  const { accessToken } = await signInStudent(centre, student.code);
  const run = { exercise: 'addition', wrong: 0, correct: 1, spentMinutes: 0.25 };
  await centre.call('student', SOFTWARE_LOG, { input: run }, { token: accessToken });
  expect((await control('activity-log')).body.at(-1)).toMatchObject({ accountKind: 'student', accountId: student.id, ...run });
});

describe('tokens', () => {
  test('expired access tokens are renewed; expired refresh tokens are not', async () => {
    const tokens = await signInStudent(centre, student.code);
    expect(await control('expire-tokens', { kind: 'student', login: student.code })).toMatchObject({ status: 200, body: { sessions: expect.any(Number) } });
    expect(centre.codeOf(await verify(tokens.accessToken))).toBe('INVALID_TOKEN');
    const renewed = (await renew(tokens.refreshToken)).body.data?.refreshAccessTokenV2;
    expect(renewed.accessToken).toBeTruthy();

    await control('expire-tokens', { kind: 'student', login: student.code, tokens: 'refresh' });
    expect(centre.codeOf(await renew(renewed.refreshToken))).toBe('EXPIRED_TOKEN');
  });

  test('revoked sign-ins end at once', async () => {
    const tokens = await signInStudent(centre, student.code);
    await control('revoke-tokens', { kind: 'student', login: student.code });
    expect(centre.codeOf(await verify(tokens.accessToken))).toBe('INVALID_TOKEN');
    expect(centre.codeOf(await renew(tokens.refreshToken))).toBe('EXPIRED_TOKEN');
  });

  test('a student turned away is refused until let back', async () => {
    const tokens = await signInStudent(centre, student.code);
    await control('disable', { kind: 'student', login: student.code });
    expect(centre.codeOf(await verify(tokens.accessToken))).toBe('UNAUTHORIZED');
    await control('disable', { kind: 'student', login: student.code, disabled: false });
    expect(centre.codeOf(await verify(tokens.accessToken))).toBeNull();
  });
});

test('expired codes are told so', async () => {
  const email = 'expiring@zintaro.example';
  await centre.call('graduate', REGISTER_USER, { username: email, password: 'long-enough-1', name: 'X' });
  const code = (await control(`outbox?to=${encodeURIComponent(email)}`)).body.at(-1).code;
  expect((await control('expire-codes', { email })).body).toEqual({ codes: 1 });
  expect(centre.codeOf(await centre.call('graduate', ACTIVATE_USER, { username: email, activationCode: code }))).toBe('CODE_EXPIRED');
});

test('reset puts the demo data back', async () => {
  const email = 'before-reset@zintaro.example';
  await centre.call('graduate', REGISTER_USER, { username: email, password: 'long-enough-1', name: 'X' });
  expect((await control('reset', {})).status).toBe(200);
  expect(centre.services.accounts.graduateByEmail(email)).toBeNull();
  expect(centre.services.accounts.graduateByEmail(demoGraduate.email)).toMatchObject({ id: demoGraduate.id });
  expect((await control('outbox')).body).toEqual([]);
});

test.each([
  { path: 'expire-tokens', body: { kind: 'student' }, status: 400 },
  { path: 'expire-tokens', body: { kind: 'admin', login: 'x' }, status: 400 },
  { path: 'expire-tokens', body: { kind: 'student', login: student.code, tokens: 'both' }, status: 400 },
  { path: 'revoke-tokens', body: { kind: 'graduate', login: 'stranger@zintaro.example' }, status: 404 },
  { path: 'disable', body: { kind: 'student', login: student.code, disabled: 'yes' }, status: 400 },
  { path: 'expire-codes', body: {}, status: 400 },
  { path: 'nothing', body: {}, status: 404 },
])('$path with $body answers $status', async ({ path, body, status }) => {
  expect((await control(path, body)).status).toBe(status);
});
