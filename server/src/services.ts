// Everything a request may use, made once per running server.
import { Accounts } from './accounts.js';
import { ActivityLog } from './activityLog.js';
import type { Clock } from './clock.js';
import type { CentreConfig } from './config.js';
import type { Db } from './database.js';
import { Notifications } from './notifications.js';
import { Outbox, type Mail } from './outbox.js';
import { Sessions } from './sessions.js';

export interface Services {
  db: Db;
  clock: Clock;
  accounts: Accounts;
  sessions: Sessions;
  outbox: Outbox;
  notifications: Notifications;
  activityLog: ActivityLog;
}

export function createServices(db: Db, config: CentreConfig, clock: Clock, announce: (mail: Mail) => void): Services {
  return {
    db,
    clock,
    accounts: new Accounts(db, clock),
    sessions: new Sessions(db, clock, { access: config.accessTokenTtl, refresh: config.refreshTokenTtl }),
    outbox: new Outbox(db, clock, config.codeTtl, announce),
    notifications: new Notifications(db, clock),
    activityLog: new ActivityLog(db, clock),
  };
}
