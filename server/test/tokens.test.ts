import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { demoGraduate, demoStudents, demoTeacher } from '../src/demoData.js';
import {
  REFRESH_ACCESS_TOKEN_V2,
  SOFTWARE_STUDENT_LOGIN,
  SOFTWARE_USER_VERIFY_ACCESS_TOKEN,
  USER_VERIFY_ACCESS_TOKEN,
} from './support/operations.js';
import { signInGraduate, signInStudent, signInTeacher, type Tokens } from './support/signIn.js';
import { ACCESS_TTL, REFRESH_TTL, startTestCentre, type Endpoint, type TestCentre } from './support/testCentre.js';

let centre: TestCentre;
beforeAll(async () => {
  centre = await startTestCentre();
});
afterAll(() => centre.close());

const [student, otherStudent] = demoStudents;

const verify = (endpoint: Endpoint, token: string) =>
  centre.call(endpoint, endpoint === 'student' ? SOFTWARE_USER_VERIFY_ACCESS_TOKEN : USER_VERIFY_ACCESS_TOKEN, {}, { token });
/** As the program renews: no authorization header at all. */
const renew = (endpoint: Endpoint, refreshToken: string | null) =>
  centre.call(endpoint, REFRESH_ACCESS_TOKEN_V2, { refreshToken }, { token: null });
const renewed = async (endpoint: Endpoint, refreshToken: string): Promise<Tokens> => {
  const answer = await renew(endpoint, refreshToken);
  expect(answer.body.errors).toBeUndefined();
  return answer.body.data!.refreshAccessTokenV2;
};

describe.each([
  { who: 'a student', endpoint: 'student' as const, signIn: () => signInStudent(centre, student.code) },
  { who: 'a teacher', endpoint: 'student' as const, signIn: () => signInTeacher(centre, demoTeacher.email, demoTeacher.password) },
  { who: 'a graduate', endpoint: 'graduate' as const, signIn: () => signInGraduate(centre, demoGraduate.email, demoGraduate.password) },
])('tokens of $who', ({ endpoint, signIn }) => {
  test('an access token expires after its lifetime and is renewed by rotation', async () => {
    const first = await signIn();
    centre.advance(ACCESS_TTL - 1);
    expect((await verify(endpoint, first.accessToken)).body.data).not.toBeNull();
    centre.advance(1);
    expect(centre.codeOf(await verify(endpoint, first.accessToken))).toBe('INVALID_TOKEN');

    const second = await renewed(endpoint, first.refreshToken);
    expect(second.accessToken).not.toBe(first.accessToken);
    expect(second.refreshToken).not.toBe(first.refreshToken);
    expect((await verify(endpoint, second.accessToken)).body.data).not.toBeNull();
    // The traded refresh token is spent.
    expect(centre.codeOf(await renew(endpoint, first.refreshToken))).toBe('EXPIRED_TOKEN');
  });

  test('a renewal replaces the access token at once', async () => {
    const first = await signIn();
    const second = await renewed(endpoint, first.refreshToken);
    expect(centre.codeOf(await verify(endpoint, first.accessToken))).toBe('INVALID_TOKEN');
    expect((await verify(endpoint, second.accessToken)).body.data).not.toBeNull();
  });

  test('a refresh token expires after its lifetime; renewing restarts it', async () => {
    const first = await signIn();
    centre.advance(REFRESH_TTL - 10);
    const second = await renewed(endpoint, first.refreshToken);
    centre.advance(REFRESH_TTL - 10);
    const third = await renewed(endpoint, second.refreshToken);
    centre.advance(REFRESH_TTL);
    expect(centre.codeOf(await renew(endpoint, third.refreshToken))).toBe('EXPIRED_TOKEN');
  });
});

test('either endpoint renews any sign-in', async () => {
  const tokens = await signInStudent(centre, student.code);
  const viaGraduate = await renewed('graduate', tokens.refreshToken);
  expect((await verify('student', viaGraduate.accessToken)).body.data?.softwareUserVerifyAccessToken).toBe(true);
});

test.each([
  { case: 'an unknown refresh token', refreshToken: 'y'.repeat(43), code: 'EXPIRED_TOKEN' },
  { case: 'an access token in its place', refreshToken: 'ACCESS', code: 'EXPIRED_TOKEN' },
  { case: 'an overlong refresh token', refreshToken: 'y'.repeat(513), code: 'BAD_USER_INPUT' },
  { case: 'none at all', refreshToken: null, code: 'BAD_USER_INPUT' },
])('renewing with $case is refused with $code', async ({ refreshToken, code }) => {
  const tokens = await signInStudent(centre, student.code);
  const answer = await renew('student', refreshToken === 'ACCESS' ? tokens.accessToken : refreshToken);
  expect(centre.codeOf(answer)).toBe(code);
});

test('a student the centre no longer accepts is refused with UNAUTHORIZED, token or renewal', async () => {
  const tokens = await signInStudent(centre, otherStudent.code);
  const account = { kind: 'student' as const, id: otherStudent.id };
  centre.services.accounts.setDisabled(account, true);
  try {
    expect(centre.codeOf(await verify('student', tokens.accessToken))).toBe('UNAUTHORIZED');
    expect(centre.codeOf(await renew('student', tokens.refreshToken))).toBe('UNAUTHORIZED');
  } finally {
    centre.services.accounts.setDisabled(account, false);
  }
});

describe('the fallback token means nobody is signed in', () => {
  const studentLogin = (options: Parameters<TestCentre['call']>[3]) =>
    centre.call('student', SOFTWARE_STUDENT_LOGIN, { input: { studentCode: student.code, softwareCode: 'ZINTARO_MATH' } }, options);

  test.each([
    { case: 'the fallback token', options: {}, code: null },
    { case: 'an expired or unknown access token', options: { token: 'z'.repeat(43) }, code: null },
    { case: 'no authorization header', options: { token: null }, code: 'UNAUTHORIZED' },
    { case: 'the fallback token under another scheme', options: { token: null, headers: { authorization: 'Bearer guestpupil' } }, code: 'UNAUTHORIZED' },
    { case: 'an empty token', options: { token: '' }, code: 'UNAUTHORIZED' },
  ])('a sign-in carrying $case is answered with $code', async ({ options, code }) => {
    const answer = await studentLogin(options);
    expect(centre.codeOf(answer)).toBe(code);
    if (code === null) expect(answer.body.data?.softwareStudentLoginV2.status).toBe('success');
  });

  test.each(['student', 'graduate'] as const)('a signed-in operation on the %s endpoint asks for a renewal', async (endpoint) => {
    expect(centre.codeOf(await verify(endpoint, 'guestpupil'))).toBe('INVALID_TOKEN');
  });
});

test('the database keeps digests of tokens and passwords, never the values', async () => {
  const tokens = await signInGraduate(centre, demoGraduate.email, demoGraduate.password);
  const dump = JSON.stringify(
    ['sessions', 'graduates', 'teachers'].map((table) => centre.services.db.prepare(`SELECT * FROM ${table}`).all()),
  );
  expect(dump).toContain('scrypt$');
  for (const secret of [tokens.accessToken, tokens.refreshToken, demoGraduate.password, demoTeacher.password]) {
    expect(dump).not.toContain(secret);
  }
});
