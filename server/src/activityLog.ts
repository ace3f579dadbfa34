// Finished practice runs as the program reports them.
import type { Clock } from './clock.js';
import type { Db } from './database.js';
import type { Account } from './sessions.js';
import type { ActivityLogEntry } from './validate.js';

export interface ActivityLogRow extends ActivityLogEntry {
  id: number;
  accountKind: Account['kind'];
  accountId: string;
  createdAt: number;
}

export class ActivityLog {
  constructor(
    private readonly db: Db,
    private readonly clock: Clock,
  ) {}

  record(account: Account, entry: ActivityLogEntry): void {
    this.db
      .prepare(
        `INSERT INTO activity_log (account_kind, account_id, exercise, wrong, correct, spent_minutes, created_at)
         VALUES (?, ?, ?, ?, ?, ?, ?)`,
      )
      .run(account.kind, account.id, entry.exercise, entry.wrong, entry.correct, entry.spentMinutes, this.clock());
  }

  list(): ActivityLogRow[] {
    return this.db
      .prepare(
        `SELECT id, account_kind AS accountKind, account_id AS accountId, exercise, wrong, correct,
           spent_minutes AS spentMinutes, created_at AS createdAt FROM activity_log ORDER BY id`,
      )
      .all() as ActivityLogRow[];
  }
}
