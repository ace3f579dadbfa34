// Sign-ins the tests start from, each answered "success" or the test stops there.
import { expect } from 'vitest';
import { SOFTWARE_STUDENT_LOGIN, TEACHER_LOGIN, USER_LOGIN } from './operations.js';
import type { TestCentre } from './testCentre.js';

export interface Tokens {
  accessToken: string;
  refreshToken: string;
}

export async function signInStudent(centre: TestCentre, studentCode: string): Promise<Tokens> {
  const answer = await centre.call('student', SOFTWARE_STUDENT_LOGIN, {
    input: { studentCode, softwareCode: 'ZINTARO_MATH' },
  });
  const reply = answer.body.data?.softwareStudentLoginV2;
  expect(reply?.status).toBe('success');
  return { accessToken: reply.data.token, refreshToken: reply.data.refreshToken };
}

export async function signInGraduate(centre: TestCentre, username: string, password: string): Promise<Tokens> {
  const answer = await centre.call('graduate', USER_LOGIN, { input: { params: { username, password }, userInfo: {} } });
  const reply = answer.body.data?.userLoginV2;
  expect(reply?.status).toBe('success');
  return { accessToken: reply.userData.accessToken, refreshToken: reply.userData.refreshToken };
}

export async function signInTeacher(centre: TestCentre, username: string, password: string): Promise<Tokens> {
  const answer = await centre.call('student', TEACHER_LOGIN, {
    input: { username, password, softwareCode: 'ZINTARO_MATH' },
  });
  const reply = answer.body.data?.teacherLogin;
  expect(reply?.status).toBe('success');
  return { accessToken: reply.token, refreshToken: reply.refreshToken };
}
