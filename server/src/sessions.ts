// Sign-in sessions: a pair of random tokens per sign-in, kept only as digests, renewed by rotation.
import type { Clock } from './clock.js';
import type { Db } from './database.js';
import { newToken, tokenDigest } from './secrets.js';

export type AccountKind = 'graduate' | 'student' | 'teacher';

export interface Account {
  kind: AccountKind;
  id: string;
}

export interface Session {
  id: number;
  account: Account;
}

export interface TokenPair {
  accessToken: string;
  refreshToken: string;
}

export interface TokenLifetimes {
  /** Seconds. */
  access: number;
  refresh: number;
}

export type TokenKind = 'access' | 'refresh';

interface SessionRow {
  id: number;
  account_kind: AccountKind;
  account_id: string;
}

export class Sessions {
  constructor(
    private readonly db: Db,
    private readonly clock: Clock,
    private readonly lifetimes: TokenLifetimes,
  ) {}

  open(account: Account, clientInfo: string | null = null): TokenPair {
    this.purgeEnded();
    const tokens = this.newPair();
    const now = this.clock();
    this.db
      .prepare(
        `INSERT INTO sessions (account_kind, account_id, access_hash, access_expires_at, refresh_hash,
           refresh_expires_at, client_info, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)`,
      )
      .run(account.kind, account.id, ...this.digests(tokens, now), clientInfo, now);
    return tokens;
  }

  /** The live session of an access token, or null when it is unknown, expired or revoked. */
  byAccessToken(accessToken: string): Session | null {
    const row = this.db
      .prepare(
        `SELECT id, account_kind, account_id FROM sessions
         WHERE access_hash = ? AND access_expires_at > ? AND revoked_at IS NULL`,
      )
      .get(tokenDigest(accessToken), this.clock()) as SessionRow | undefined;
    return row ? toSession(row) : null;
  }

  /** The live session of a refresh token, or null. */
  byRefreshToken(refreshToken: string): Session | null {
    const row = this.db
      .prepare(
        `SELECT id, account_kind, account_id FROM sessions
         WHERE refresh_hash = ? AND refresh_expires_at > ? AND revoked_at IS NULL`,
      )
      .get(tokenDigest(refreshToken), this.clock()) as SessionRow | undefined;
    return row ? toSession(row) : null;
  }

  /** New tokens for the session; the old pair stops working at once. */
  rotate(sessionId: number): TokenPair {
    const tokens = this.newPair();
    this.db
      .prepare(
        `UPDATE sessions SET access_hash = ?, access_expires_at = ?, refresh_hash = ?, refresh_expires_at = ?
         WHERE id = ?`,
      )
      .run(...this.digests(tokens, this.clock()), sessionId);
    return tokens;
  }

  revoke(sessionId: number): void {
    this.db.prepare('UPDATE sessions SET revoked_at = ? WHERE id = ? AND revoked_at IS NULL').run(this.clock(), sessionId);
  }

  /** Ends every sign-in of an account; returns how many were live. */
  revokeAccount(account: Account): number {
    return this.db
      .prepare('UPDATE sessions SET revoked_at = ? WHERE account_kind = ? AND account_id = ? AND revoked_at IS NULL')
      .run(this.clock(), account.kind, account.id).changes;
  }

  /** Makes the account's tokens of one kind out of date, as if their lifetime had passed. */
  expireAccount(account: Account, kind: TokenKind): number {
    const column = kind === 'access' ? 'access_expires_at' : 'refresh_expires_at';
    return this.db
      .prepare(`UPDATE sessions SET ${column} = ? WHERE account_kind = ? AND account_id = ? AND revoked_at IS NULL`)
      .run(this.clock(), account.kind, account.id).changes;
  }

  /** Deletes the sessions no token of which works any more (signed out or run out); returns how many. */
  purgeEnded(): number {
    return this.db
      .prepare('DELETE FROM sessions WHERE revoked_at IS NOT NULL OR refresh_expires_at <= ?')
      .run(this.clock()).changes;
  }

  private newPair(): TokenPair {
    return { accessToken: newToken(), refreshToken: newToken() };
  }

  private digests(tokens: TokenPair, now: number): [string, number, string, number] {
    return [
      tokenDigest(tokens.accessToken),
      now + this.lifetimes.access * 1000,
      tokenDigest(tokens.refreshToken),
      now + this.lifetimes.refresh * 1000,
    ];
  }
}

function toSession(row: SessionRow): Session {
  return { id: row.id, account: { kind: row.account_kind, id: row.account_id } };
}
