// Whose tokens a request carries. It is fixed when the request is first sent, so a late answer
// (a refused token, a renewal) acts on that sign-in even after the device has moved on to another.
import type { RootState } from '../store';
import {
  currentHolder,
  getAccessToken,
  getStudentTokens,
  readRefreshToken,
  renewCurrentTokens,
  updateStudentTokens,
  type StudentTokens,
} from './tokenStore';

/**
 * A student of the device, known by its entry in the student token map; or, for everybody else
 * (graduates, teachers, nobody), the holder of the current slots when the request was sent.
 */
export type Identity = { readonly student: string } | { readonly holder: object };

export type SignInState = Pick<RootState, 'general' | 'user'>;

/**
 * The signed-in student, if the user is one. Graduates' and teachers' ids come from other account
 * lists and may equal a student's, so they never stand for a student kept on the device.
 */
export function signedInStudent({ general, user }: SignInState): string | undefined {
  return user.loggedIn && general.mode === 'student' ? user.id : undefined;
}

/** The sign-in whose tokens are in the current slots. */
export function currentIdentity(state: SignInState): Identity {
  const student = signedInStudent(state);
  return student === undefined ? { holder: currentHolder() } : { student };
}

/** A request of `studentId`'s own, whoever is signed in meanwhile. */
export function studentIdentity(studentId: string): Identity {
  return { student: studentId };
}

export function isCurrent(identity: Identity, state: SignInState): boolean {
  return 'student' in identity ? identity.student === signedInStudent(state) : identity.holder === currentHolder();
}

/** Tells identities apart: one student is one identity, whichever way its requests were sent. */
export function identityKey(identity: Identity): unknown {
  return 'student' in identity ? identity.student : identity.holder;
}

/**
 * The tokens of `identity`: the current slots while it holds them, else a student's entry in the
 * map. Undefined for a sign-in that has ended and left nothing to renew with.
 */
export function tokensOf(identity: Identity, state: SignInState): StudentTokens | undefined {
  if (isCurrent(identity, state)) return { accessToken: getAccessToken(), refreshToken: readRefreshToken() ?? undefined };
  if (!('student' in identity)) return undefined;
  const entry = getStudentTokens(identity.student);
  return entry.refreshToken === undefined ? undefined : entry;
}

/** Renewed tokens go to the sign-in they were renewed for, and nowhere else. */
export function keepRenewedTokens(identity: Identity, state: SignInState, tokens: Required<StudentTokens>): void {
  if ('student' in identity) updateStudentTokens(identity.student, tokens);
  if (isCurrent(identity, state)) renewCurrentTokens(tokens);
}
