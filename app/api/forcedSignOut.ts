import { removeStudent, userLogout, type AppStore } from '../store';
import { identityKey, isCurrent, type Identity } from './identity';
import type { RenewalQueue } from './renewal';
import { clearAccessToken, removeRefreshToken, removeStudentTokens } from './tokenStore';

export type StoreAccess = Pick<AppStore, 'dispatch' | 'getState'>;

export interface SignOutContext {
  queue: RenewalQueue;
  store: StoreAccess;
  clearCache(): Promise<unknown>;
}

/**
 * The server no longer accepts the sign-in `identity` stands for: everything of it goes, in this
 * order. A sign-in that has taken the current slots since the request was sent stays as it is.
 */
export async function forceSignOut(identity: Identity, { queue, store, clearCache }: SignOutContext): Promise<void> {
  try {
    queue.abandon(identityKey(identity));
    const current = isCurrent(identity, store.getState());
    if (current) {
      clearAccessToken();
      removeRefreshToken();
    }
    // A student the server rejects leaves the device and must be added again with the code.
    if ('student' in identity) {
      removeStudentTokens(identity.student);
      store.dispatch(removeStudent(identity.student));
    }
    if (!current) return;
    await clearCache();
    store.dispatch(userLogout());
  } catch (error) {
    console.error('Logout error:', error);
  }
}
