// Messages from the centre to a graduate.
import type { Clock } from './clock.js';
import type { Db } from './database.js';

export interface Notification {
  id: string;
  title: string;
  body: string;
  read: boolean;
  /** ISO 8601, UTC. */
  createdAt: string;
}

interface NotificationRow {
  id: number;
  title: string;
  body: string;
  read: number;
  created_at: number;
}

export class Notifications {
  constructor(
    private readonly db: Db,
    private readonly clock: Clock,
  ) {}

  add(graduateId: string, title: string, body: string, createdAt = this.clock(), read = false): void {
    this.db
      .prepare('INSERT INTO notifications (graduate_id, title, body, read, created_at) VALUES (?, ?, ?, ?, ?)')
      .run(graduateId, title, body, read ? 1 : 0, createdAt);
  }

  /** Newest first. */
  of(graduateId: string): Notification[] {
    const rows = this.db
      .prepare('SELECT id, title, body, read, created_at FROM notifications WHERE graduate_id = ? ORDER BY created_at DESC, id DESC')
      .all(graduateId) as NotificationRow[];
    return rows.map(toNotification);
  }

  /** Marks the graduate's notification read; null when the graduate has no such notification. */
  markRead(graduateId: string, id: number): Notification | null {
    this.db.prepare('UPDATE notifications SET read = 1 WHERE id = ? AND graduate_id = ?').run(id, graduateId);
    const row = this.db
      .prepare('SELECT id, title, body, read, created_at FROM notifications WHERE id = ? AND graduate_id = ?')
      .get(id, graduateId) as NotificationRow | undefined;
    return row ? toNotification(row) : null;
  }

  /** Whether the graduate had such a notification. */
  remove(graduateId: string, id: number): boolean {
    return this.db.prepare('DELETE FROM notifications WHERE id = ? AND graduate_id = ?').run(id, graduateId).changes > 0;
  }
}

function toNotification(row: NotificationRow): Notification {
  return {
    id: String(row.id),
    title: row.title,
    body: row.body,
    read: row.read === 1,
    createdAt: new Date(row.created_at).toISOString(),
  };
}
