import { rmSync } from 'node:fs';
import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { startCentre, type RunningCentre } from '../src/centre.js';
import type { Services } from '../src/services.js';
import { newDataDir, START_TIME, testConfig } from './support/testCentre.js';

const DAY = 24 * 60 * 60 * 1000;

let dataDir: string;
let now = START_TIME;
let running: RunningCentre | null;

// Lifetimes longer than a day, so that only what was closed on purpose goes stale.
const start = async () => {
  running = await startCentre(testConfig(dataDir, { refreshTokenTtl: 3 * 86_400, codeTtl: 3 * 86_400 }), {
    clock: () => now,
    log: () => {},
  });
  return running;
};

beforeEach(() => {
  dataDir = newDataDir();
  now = START_TIME;
  running = null;
});
afterEach(async () => {
  await running?.close();
  rmSync(dataDir, { recursive: true, force: true });
});

const mail = (code: string, minutes: number) => `code ${code}, ${minutes} minutes`;

/** Sessions and codes of every sort, named by what happened to them; then a day passes. */
function leaveOneOfEach({ sessions, outbox }: Services): void {
  // All signed in before any is ended: a sign-in clears away what ended before it.
  const [signedOut] = ['signed-out', 'refresh-run-out', 'access-run-out', 'live'].map((id) =>
    sessions.open({ kind: 'graduate', id }),
  );
  sessions.revoke(sessions.byAccessToken(signedOut.accessToken)!.id);
  sessions.expireAccount({ kind: 'graduate', id: 'refresh-run-out' }, 'refresh');
  sessions.expireAccount({ kind: 'graduate', id: 'access-run-out' }, 'access');

  const codeOf = (recipient: string) => outbox.list(recipient).at(-1)!.code!;
  for (const recipient of ['used', 'replaced', 'run-out', 'used-lately', 'open']) outbox.sendCode(recipient, 'activation', mail);
  outbox.useCode('used', 'activation', codeOf('used'));
  outbox.sendCode('replaced', 'activation', mail);
  outbox.expireCodes('run-out');
  outbox.sendText('guardian', 'student-codes', 'the codes of the children');

  now += DAY + 1000;
  outbox.useCode('used-lately', 'activation', codeOf('used-lately'));
}

const sessionsLeft = ({ db }: Services) =>
  (db.prepare('SELECT account_id FROM sessions ORDER BY id').all() as { account_id: string }[]).map((row) => row.account_id);
const mailsLeft = ({ outbox }: Services) => outbox.list().map(({ recipient, usedAt }) => `${recipient}${usedAt ? ' (used)' : ''}`);

describe.each([
  {
    when: 'the next sign-in and the next code mailed',
    clearAway: async (centre: RunningCentre) => {
      centre.services.sessions.open({ kind: 'graduate', id: 'next' });
      centre.services.outbox.sendCode('next', 'recovery', mail);
      return centre.services;
    },
  },
  {
    when: 'a restart',
    clearAway: async (centre: RunningCentre) => {
      await centre.close();
      return (await start()).services;
    },
  },
])('$when', ({ clearAway }) => {
  test('delete the sessions that cannot be used and the codes closed for a day, and keep the rest', async () => {
    const centre = await start();
    leaveOneOfEach(centre.services);
    const services = await clearAway(centre);
    expect(sessionsLeft(services).filter((id) => id !== 'next')).toEqual(['access-run-out', 'live']);
    expect(mailsLeft(services).filter((recipient) => recipient !== 'next')).toEqual([
      'used-lately (used)',
      'open',
      'replaced',
      'guardian',
    ]);
  });
});
