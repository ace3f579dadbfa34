// Who is calling: the "Bearer2" authorization header read into credentials, and the checks the
// operations make of them.
import { fail } from './errors.js';
import type { Services } from './services.js';
import type { Session } from './sessions.js';

/**
 * `none`: the header is missing or does not follow the scheme; `guest`: the program's fallback
 * token, sent while nobody is signed in; `token`: an access token, valid or not.
 */
export type Credentials = { kind: 'none' } | { kind: 'guest' } | { kind: 'token'; token: string };

export function readCredentials(header: string | undefined, fallbackToken: string): Credentials {
  const match = /^Bearer2 ([A-Za-z0-9_-]{1,512})$/.exec(header ?? '');
  if (!match) return { kind: 'none' };
  return match[1] === fallbackToken ? { kind: 'guest' } : { kind: 'token', token: match[1] };
}

/** Operations open to everyone still want the scheme: the program always sends it. */
export function requireScheme(credentials: Credentials): void {
  if (credentials.kind === 'none') throw fail('UNAUTHORIZED', 'The authorization header is missing or malformed.');
}

/**
 * The caller's live session. Without one the answer is INVALID_TOKEN, so the program renews its
 * access token from its refresh token and tries again; an account the centre no longer accepts
 * gets UNAUTHORIZED, which signs it out.
 */
export function requireSession(credentials: Credentials, services: Services): Session {
  requireScheme(credentials);
  const session = credentials.kind === 'token' ? services.sessions.byAccessToken(credentials.token) : null;
  if (!session) throw fail('INVALID_TOKEN', 'The access token is missing, unknown or expired.');
  if (!services.accounts.isAccepted(session.account)) {
    throw fail('UNAUTHORIZED', 'The centre no longer accepts this account.');
  }
  return session;
}
