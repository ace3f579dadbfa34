// The user and student records each kind of sign-in puts into the store.
import type { StudentRecord, UserRecord } from '../../store';

/** The name a graduate account without one signs in under. */
export const GUEST_NAME = 'Зочин';

export interface StudentSignIn {
  id: string;
  code: string;
  firstName: string;
  lastName: string;
}

export function studentRecord(student: StudentSignIn, character: number): StudentRecord {
  const { id, code, firstName, lastName } = student;
  return { id, code, firstName, lastName, fullName: `${firstName} ${lastName}`, loggedIn: true, character };
}

export interface GraduateAccount {
  id: string;
  fullName: string | null;
  email: string | null;
  userNo: string;
}

export function graduateUser(account: GraduateAccount): UserRecord {
  return {
    id: account.id,
    fullName: account.fullName || GUEST_NAME,
    email: account.email ?? '',
    code: account.userNo,
    avatar: '',
    loggedIn: true,
  };
}

export function teacherUser(admin: { id: string; fullName: string }): UserRecord {
  return { id: admin.id, fullName: admin.fullName, loggedIn: true };
}

/** The query of a web sign-in link, one text per parameter name. */
export type LinkRecord = Readonly<Record<string, string | undefined>>;

/** A link can sign in only with the account's `id` and a refresh token to renew access from. */
export function isCompleteLink(link: LinkRecord): link is LinkRecord & { id: string; refreshToken: string } {
  return Boolean(link.id) && Boolean(link.refreshToken);
}

export function linkUser(link: LinkRecord & { id: string }): UserRecord {
  return {
    id: link.id,
    fullName: link.fullName ?? '',
    email: link.email ?? '',
    avatar: link.avatar ?? '',
    code: link.userNo ?? '',
    loggedIn: true,
  };
}
