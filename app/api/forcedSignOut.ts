import { removeStudent, userLogout, type AppStore, type RootState } from '../store';
import type { RenewalQueue } from './renewal';
import {
  clearAccessToken,
  clearPendingStudentId,
  getPendingStudentId,
  removeRefreshToken,
  removeStudentTokens,
} from './tokenStore';

export type StoreAccess = Pick<AppStore, 'dispatch' | 'getState'>;

/**
 * The student whose tokens are in use: the signed-in user when that is a student, else, while
 * nobody is signed in, the pending student. Graduates' and teachers' ids come from other account
 * lists and may equal a student's, so they never touch the students kept on the device.
 */
export function studentInUse({ general, user }: Pick<RootState, 'general' | 'user'>): string | undefined {
  if (user.loggedIn) return general.mode === 'student' ? user.id : undefined;
  return getPendingStudentId();
}

export interface SignOutContext {
  queue: RenewalQueue;
  store: StoreAccess;
  clearCache(): Promise<unknown>;
}

/** The server no longer accepts the sign-in: everything of it goes, in this order. */
export async function forceSignOut({ queue, store, clearCache }: SignOutContext): Promise<void> {
  try {
    queue.abandon();
    clearAccessToken();
    removeRefreshToken();
    // A student the server rejects leaves the device and must be added again with the code.
    const student = studentInUse(store.getState());
    if (student) {
      removeStudentTokens(student);
      store.dispatch(removeStudent(student));
    }
    await clearCache();
    store.dispatch(userLogout());
    clearPendingStudentId();
  } catch (error) {
    console.error('Logout error:', error);
  }
}
