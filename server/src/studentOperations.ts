// What the student endpoint does for the program's students and teachers.
import { fail } from './errors.js';
import { UNKNOWN_ACCOUNT_HASH, verifyPassword } from './secrets.js';
import type { Services } from './services.js';
import type { Session } from './sessions.js';
import * as check from './validate.js';

export type SignInStatus = 'success' | 'failed';

/** Reasons of a sign-in answered "failed". */
export const ACCOUNT_DISABLED = 'ACCOUNT_DISABLED';
export const UNKNOWN_SOFTWARE = 'UNKNOWN_SOFTWARE';

export interface StudentLoginReply {
  status: SignInStatus;
  reason: string | null;
  data: {
    token: string;
    refreshToken: string;
    student: { id: string; code: string; firstName: string; lastName: string };
  } | null;
}

export interface TeacherLoginReply {
  status: SignInStatus;
  reason: string | null;
  token: string | null;
  refreshToken: string | null;
  admin: { id: string; fullName: string } | null;
}

export interface StudentLoginInput {
  studentCode: string;
  softwareCode: string;
}

export interface TeacherLoginInput {
  username: string;
  password: string;
  softwareCode: string;
}

export function studentLogin(services: Services, input: StudentLoginInput): StudentLoginReply {
  const code = check.studentCode(input.studentCode);
  const software = check.softwareCode(input.softwareCode);
  const student = services.accounts.studentByCode(code);
  if (!student) throw fail('NOT_FOUND', 'No student has this code.');
  if (software !== check.SOFTWARE_CODE) return { status: 'failed', reason: UNKNOWN_SOFTWARE, data: null };
  if (student.disabled) return { status: 'failed', reason: ACCOUNT_DISABLED, data: null };
  const tokens = services.sessions.open({ kind: 'student', id: student.id });
  const { id, firstName, lastName } = student;
  return {
    status: 'success',
    reason: null,
    data: { token: tokens.accessToken, refreshToken: tokens.refreshToken, student: { id, code, firstName, lastName } },
  };
}

export async function teacherLogin(services: Services, input: TeacherLoginInput): Promise<TeacherLoginReply> {
  const email = check.email('username', input.username);
  const password = check.passwordAttempt('password', input.password);
  const software = check.softwareCode(input.softwareCode);
  const teacher = services.accounts.teacherByEmail(email);
  const passwordMatches = await verifyPassword(password, teacher?.passwordHash ?? UNKNOWN_ACCOUNT_HASH);
  if (!teacher || !passwordMatches) throw fail('BAD_CREDENTIALS', 'The e-mail address or the password is wrong.');
  const refused = (reason: string): TeacherLoginReply => ({
    status: 'failed',
    reason,
    token: null,
    refreshToken: null,
    admin: null,
  });
  if (software !== check.SOFTWARE_CODE) return refused(UNKNOWN_SOFTWARE);
  if (teacher.disabled) return refused(ACCOUNT_DISABLED);
  const tokens = services.sessions.open({ kind: 'teacher', id: teacher.id });
  return {
    status: 'success',
    reason: null,
    token: tokens.accessToken,
    refreshToken: tokens.refreshToken,
    admin: { id: teacher.id, fullName: teacher.fullName },
  };
}

/** Mails a guardian the codes of their children. */
export function restoreCode(services: Services, args: { email: string }): boolean {
  const email = check.email('email', args.email);
  const students = services.accounts.studentsByGuardian(email);
  if (students.length === 0) throw fail('NOT_FOUND', 'No student is registered with this e-mail address.');
  const lines = students.map((s) => `${s.firstName} ${s.lastName}: ${s.code}`);
  services.outbox.sendText(email, 'student-codes', `Your children's ZinTaro Math student codes: ${lines.join('; ')}.`);
  return true;
}

export function softwareLog(services: Services, session: Session, input: check.ActivityLogEntry): boolean {
  services.activityLog.record(session.account, check.activityLogEntry(input));
  return true;
}
