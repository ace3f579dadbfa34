import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { demoStudents, demoTeacher, inactiveStudent } from '../src/demoData.js';
import {
  REFRESH_ACCESS_TOKEN_V2,
  RESTORE_CODE,
  SOFTWARE_LOG,
  SOFTWARE_STUDENT_LOGIN,
  SOFTWARE_USER_LOGOUT,
  SOFTWARE_USER_VERIFY_ACCESS_TOKEN,
  TEACHER_LOGIN,
} from './support/operations.js';
import { signInStudent, signInTeacher } from './support/signIn.js';
import { startTestCentre, type TestCentre } from './support/testCentre.js';

let centre: TestCentre;
beforeAll(async () => {
  centre = await startTestCentre();
});
afterAll(() => centre.close());

const [student, sibling] = demoStudents;

describe('SOFTWARE_STUDENT_LOGIN', () => {
  test('a known code signs the student in with a pair of tokens', async () => {
    const answer = await centre.call('student', SOFTWARE_STUDENT_LOGIN, {
      input: { studentCode: student.code, softwareCode: 'ZINTARO_MATH' },
    });
    expect(answer.body.data?.softwareStudentLoginV2).toEqual({
      __typename: 'StudentLoginResult',
      status: 'success',
      reason: null,
      data: {
        __typename: 'StudentLoginData',
        token: expect.stringMatching(/^[\w-]{43}$/),
        refreshToken: expect.stringMatching(/^[\w-]{43}$/),
        student: {
          __typename: 'Student',
          id: student.id,
          code: student.code,
          firstName: student.firstName,
          lastName: student.lastName,
        },
      },
    });
    const { token, refreshToken } = answer.body.data!.softwareStudentLoginV2.data;
    expect(token).not.toBe(refreshToken);
  });

  test.each([
    { case: 'a code of a student who left', studentCode: inactiveStudent.code, softwareCode: 'ZINTARO_MATH', reason: 'ACCOUNT_DISABLED' },
    { case: 'another program of the centre', studentCode: student.code, softwareCode: 'ZINTARO_READING', reason: 'UNKNOWN_SOFTWARE' },
  ])('$case is answered "failed" with reason $reason', async ({ studentCode, softwareCode, reason }) => {
    const answer = await centre.call('student', SOFTWARE_STUDENT_LOGIN, { input: { studentCode, softwareCode } });
    expect(answer.body.data?.softwareStudentLoginV2).toMatchObject({ status: 'failed', reason, data: null });
  });

  test.each([
    { case: 'an unknown code', studentCode: '999999', softwareCode: 'ZINTARO_MATH', code: 'NOT_FOUND' },
    { case: 'five digits', studentCode: '12345', softwareCode: 'ZINTARO_MATH', code: 'BAD_USER_INPUT' },
    { case: 'letters', studentCode: '12345a', softwareCode: 'ZINTARO_MATH', code: 'BAD_USER_INPUT' },
    { case: 'a malformed software code', studentCode: student.code, softwareCode: 'zintaro math', code: 'BAD_USER_INPUT' },
  ])('$case is refused with $code', async ({ studentCode, softwareCode, code }) => {
    const answer = await centre.call('student', SOFTWARE_STUDENT_LOGIN, { input: { studentCode, softwareCode } });
    expect(centre.codeOf(answer)).toBe(code);
  });
});

describe('TEACHER_LOGIN', () => {
  const login = (username: string, password: string, softwareCode = 'ZINTARO_MATH') =>
    centre.call('student', TEACHER_LOGIN, { input: { username, password, softwareCode } });

  test('the right e-mail and password sign the teacher in', async () => {
    const answer = await login(demoTeacher.email.toUpperCase(), demoTeacher.password);
    expect(answer.body.data?.teacherLogin).toEqual({
      __typename: 'TeacherLoginResult',
      status: 'success',
      reason: null,
      token: expect.stringMatching(/^[\w-]{43}$/),
      refreshToken: expect.stringMatching(/^[\w-]{43}$/),
      admin: { __typename: 'Admin', id: demoTeacher.id, fullName: demoTeacher.fullName },
    });
  });

  test.each([
    { case: 'a wrong password', username: demoTeacher.email, password: 'not-the-password', code: 'BAD_CREDENTIALS' },
    { case: 'an unknown e-mail', username: 'nobody@zintaro.example', password: demoTeacher.password, code: 'BAD_CREDENTIALS' },
    { case: 'a malformed e-mail', username: 'teacher@', password: demoTeacher.password, code: 'BAD_USER_INPUT' },
    { case: 'an empty password', username: demoTeacher.email, password: '', code: 'BAD_USER_INPUT' },
    { case: 'an overlong password', username: demoTeacher.email, password: 'x'.repeat(129), code: 'BAD_USER_INPUT' },
  ])('$case is refused with $code', async ({ username, password, code }) => {
    expect(centre.codeOf(await login(username, password))).toBe(code);
  });

  test('another program of the centre is answered "failed"', async () => {
    const answer = await login(demoTeacher.email, demoTeacher.password, 'ZINTARO_READING');
    expect(answer.body.data?.teacherLogin).toMatchObject({ status: 'failed', reason: 'UNKNOWN_SOFTWARE', token: null });
  });
});

describe('RESTORE_CODE', () => {
  test("mails a guardian the codes of all their children and nobody else's", async () => {
    const answer = await centre.call('student', RESTORE_CODE, { email: student.guardianEmail });
    expect(answer.body.data?.restoreCode).toBe(true);
    const [mail] = centre.services.outbox.list(student.guardianEmail);
    const children = demoStudents.filter((s) => s.guardianEmail === student.guardianEmail);
    expect(children.length).toBeGreaterThan(1);
    for (const child of children) expect(mail.body).toContain(child.code);
    expect(mail.body).not.toContain(sibling.code);
  });

  test.each([
    { email: 'stranger@zintaro.example', code: 'NOT_FOUND' },
    { email: inactiveStudent.guardianEmail, code: 'NOT_FOUND' },
    { email: 'not an e-mail', code: 'BAD_USER_INPUT' },
  ])('$email is refused with $code', async ({ email, code }) => {
    expect(centre.codeOf(await centre.call('student', RESTORE_CODE, { email }))).toBe(code);
  });
});

describe('SOFTWARE_LOG', () => {
  const run = { exercise: 'multiplicationAndDivision', wrong: 2, correct: 3, spentMinutes: 6.5 };

  test("records a signed-in student's run", async () => {
    const { accessToken } = await signInStudent(centre, sibling.code);
    const answer = await centre.call('student', SOFTWARE_LOG, { input: run }, { token: accessToken });
    expect(answer.body.data?.softwareLog).toBe(true);
    expect(centre.services.activityLog.list().at(-1)).toMatchObject({ accountKind: 'student', accountId: sibling.id, ...run });
  });

  test.each([
    { case: 'an unknown program', input: { ...run, exercise: 'subtraction' } },
    { case: 'negative counts', input: { ...run, wrong: -1 } },
    { case: 'a day and more of practice', input: { ...run, spentMinutes: 24 * 60 + 1 } },
    { case: 'negative minutes', input: { ...run, spentMinutes: -0.01 } },
  ])('$case is refused as bad input and not recorded', async ({ input }) => {
    const { accessToken } = await signInStudent(centre, sibling.code);
    const before = centre.services.activityLog.list().length;
    const answer = await centre.call('student', SOFTWARE_LOG, { input }, { token: accessToken });
    expect(centre.codeOf(answer)).toBe('BAD_USER_INPUT');
    expect(centre.services.activityLog.list()).toHaveLength(before);
  });

  test('without a sign-in the program is told to renew its token', async () => {
    expect(centre.codeOf(await centre.call('student', SOFTWARE_LOG, { input: run }))).toBe('INVALID_TOKEN');
  });
});

describe('SOFTWARE_USER_VERIFY_ACCESS_TOKEN and SOFTWARE_USER_LOGOUT', () => {
  test.each([
    { who: 'a student', signIn: () => signInStudent(centre, student.code) },
    { who: 'a teacher', signIn: () => signInTeacher(centre, demoTeacher.email, demoTeacher.password) },
  ])('signing out ends only the sign-in of the token, for $who', async ({ signIn }) => {
    const device = await signIn();
    const otherDevice = await signIn();
    const verify = (token: string) => centre.call('student', SOFTWARE_USER_VERIFY_ACCESS_TOKEN, {}, { token });
    expect((await verify(device.accessToken)).body.data?.softwareUserVerifyAccessToken).toBe(true);

    const logout = await centre.call('student', SOFTWARE_USER_LOGOUT, {}, { token: device.accessToken });
    expect(logout.body.data?.softwareUserLogout).toBe(true);

    expect(centre.codeOf(await verify(device.accessToken))).toBe('INVALID_TOKEN');
    const renewal = await centre.call('student', REFRESH_ACCESS_TOKEN_V2, { refreshToken: device.refreshToken }, { token: null });
    expect(centre.codeOf(renewal)).toBe('EXPIRED_TOKEN');
    expect((await verify(otherDevice.accessToken)).body.data?.softwareUserVerifyAccessToken).toBe(true);
  });

  test.each([
    { case: 'the fallback token', options: {}, code: 'INVALID_TOKEN' },
    { case: 'an unknown token', options: { token: 'x'.repeat(43) }, code: 'INVALID_TOKEN' },
    { case: 'no authorization header', options: { token: null }, code: 'UNAUTHORIZED' },
    { case: 'another scheme', options: { token: null, headers: { authorization: 'Bearer abc' } }, code: 'UNAUTHORIZED' },
  ])('$case is answered $code', async ({ options, code }) => {
    for (const operation of [SOFTWARE_USER_VERIFY_ACCESS_TOKEN, SOFTWARE_USER_LOGOUT]) {
      expect(centre.codeOf(await centre.call('student', operation, {}, options))).toBe(code);
    }
  });
});

test('graduate operations are not part of the student endpoint', async () => {
  const answer = await centre.call('student', 'query USER_VERIFY_ACCESS_TOKEN { userVerifyAccessToken }');
  expect(centre.codeOf(answer)).toBe('GRAPHQL_VALIDATION_FAILED');
});
