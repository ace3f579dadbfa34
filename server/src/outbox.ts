// The centre's outgoing e-mail. Nothing is really sent: each message is stored and shown on the
// console, where whoever runs the stand-in reads the codes.
import type { Clock } from './clock.js';
import type { Db } from './database.js';
import { newSixDigitCode } from './secrets.js';

export type CodeKind = 'activation' | 'recovery';
export type MailKind = CodeKind | 'student-codes';

export interface Mail {
  id: number;
  recipient: string;
  kind: MailKind;
  code: string | null;
  body: string;
  createdAt: number;
  expiresAt: number | null;
  usedAt: number | null;
}

/** `void`: too many wrong tries; only a new code helps. */
export type CodeCheck = 'accepted' | 'none' | 'wrong' | 'expired' | 'void';

/** Wrong tries a code takes; six digits would fall to a quick enough guesser otherwise. */
const WRONG_TRIES_PER_CODE = 5;

// A code closed (used, replaced or out of date) stays a day: a late try is still told that it ran
// out, and the mail can still be read. After that it is deleted.
const KEPT_AFTER_CLOSING_MS = 24 * 60 * 60 * 1000;

interface OpenCode {
  id: number;
  code: string;
  expiresAt: number;
  wrongTries: number;
}

const MAIL_COLUMNS = `id, recipient, kind, code, body, created_at AS createdAt, expires_at AS expiresAt,
  used_at AS usedAt`;

export class Outbox {
  constructor(
    private readonly db: Db,
    private readonly clock: Clock,
    /** Seconds a code stays valid. */
    private readonly codeTtl: number,
    private readonly announce: (mail: Mail) => void,
  ) {}

  /** Mails a fresh code; earlier codes of the same kind stop counting. */
  sendCode(recipient: string, kind: CodeKind, describe: (code: string, minutes: number) => string): void {
    const now = this.clock();
    const code = newSixDigitCode();
    const replace = this.db.transaction(() => {
      this.purgeClosedCodes();
      this.db
        .prepare('UPDATE outbox SET used_at = ? WHERE recipient = ? AND kind = ? AND used_at IS NULL')
        .run(now, recipient, kind);
      return this.insert(recipient, kind, code, describe(code, Math.ceil(this.codeTtl / 60)), now + this.codeTtl * 1000);
    });
    this.announce(replace());
  }

  sendText(recipient: string, kind: MailKind, body: string): void {
    this.announce(this.insert(recipient, kind, null, body, null));
  }

  /**
   * Checks a typed code against the latest one mailed; an accepted code is used up, and a code
   * given too many wrong tries accepts nothing more.
   */
  useCode(recipient: string, kind: CodeKind, typed: string): CodeCheck {
    const open = this.db
      .prepare(
        `SELECT id, code, expires_at AS expiresAt, wrong_tries AS wrongTries FROM outbox
         WHERE recipient = ? AND kind = ? AND code IS NOT NULL AND used_at IS NULL ORDER BY id DESC LIMIT 1`,
      )
      .get(recipient, kind) as OpenCode | undefined;
    if (!open) return 'none';
    if (open.wrongTries >= WRONG_TRIES_PER_CODE) return 'void';
    if (open.code !== typed) {
      this.db.prepare('UPDATE outbox SET wrong_tries = wrong_tries + 1 WHERE id = ?').run(open.id);
      return 'wrong';
    }
    if (open.expiresAt <= this.clock()) return 'expired';
    this.db.prepare('UPDATE outbox SET used_at = ? WHERE id = ?').run(this.clock(), open.id);
    return 'accepted';
  }

  /** Deletes the codes closed for longer than they are kept; returns how many. */
  purgeClosedCodes(): number {
    const before = this.clock() - KEPT_AFTER_CLOSING_MS;
    return this.db
      .prepare('DELETE FROM outbox WHERE code IS NOT NULL AND (used_at <= ? OR expires_at <= ?)')
      .run(before, before).changes;
  }

  /** Makes the recipient's open codes out of date, as if their lifetime had passed. */
  expireCodes(recipient: string): number {
    return this.db
      .prepare('UPDATE outbox SET expires_at = ? WHERE recipient = ? AND code IS NOT NULL AND used_at IS NULL')
      .run(this.clock(), recipient).changes;
  }

  list(recipient?: string): Mail[] {
    const where = recipient === undefined ? '' : 'WHERE recipient = ?';
    return this.db
      .prepare(`SELECT ${MAIL_COLUMNS} FROM outbox ${where} ORDER BY id`)
      .all(...(recipient === undefined ? [] : [recipient])) as Mail[];
  }

  private insert(recipient: string, kind: MailKind, code: string | null, body: string, expiresAt: number | null): Mail {
    const now = this.clock();
    const { lastInsertRowid } = this.db
      .prepare('INSERT INTO outbox (recipient, kind, code, body, created_at, expires_at) VALUES (?, ?, ?, ?, ?, ?)')
      .run(recipient, kind, code, body, now, expiresAt);
    return { id: Number(lastInsertRowid), recipient, kind, code, body, createdAt: now, expiresAt, usedAt: null };
  }
}
