// Operations on the caller's own sign-in, the same for every kind of account.
import { fail } from './errors.js';
import type { Services } from './services.js';
import type { Session, TokenPair } from './sessions.js';
import * as check from './validate.js';

/**
 * Trades a refresh token for a new pair; the old pair stops working. A refresh token that is
 * unknown, expired, already traded or signed out answers EXPIRED_TOKEN.
 */
export function refreshAccessToken(services: Services, args: { refreshToken: string }): TokenPair {
  const session = services.sessions.byRefreshToken(check.tokenText('refreshToken', args.refreshToken));
  if (!session) throw fail('EXPIRED_TOKEN', 'The refresh token has expired or was revoked; sign in again.');
  if (!services.accounts.isAccepted(session.account)) {
    throw fail('UNAUTHORIZED', 'The centre no longer accepts this account.');
  }
  return services.sessions.rotate(session.id);
}

/** Ends the sign-in the access token belongs to; the account's other devices stay signed in. */
export function signOut(services: Services, session: Session): boolean {
  services.sessions.revoke(session.id);
  return true;
}
