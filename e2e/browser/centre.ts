// The stand-in centre server for browser tests: one server per worker on a free port with a fresh
// database, the demo data put back before every test, and the page's requests for the default
// build's server address sent to it.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from '@playwright/test';
import { demoGraduate, demoStudents } from '../../server/src/demoData';
import { APP_CENTRE_ORIGIN, fallbackToken, startCentreServer, stopCentreServer } from '../shared/centreServer';
import { seedStore, test as base } from './fixtures';

export * from '../../server/src/demoData';
export { APP_CENTRE_ORIGIN };

export type AccountKind = 'graduate' | 'student' | 'teacher';

export interface Mail {
  id: number;
  recipient: string;
  kind: 'activation' | 'recovery' | 'student-codes';
  code: string | null;
  body: string;
  createdAt: number;
  expiresAt: number | null;
  usedAt: number | null;
}

export interface ActivityLogRow {
  id: number;
  accountKind: AccountKind;
  accountId: string;
  exercise: string;
  wrong: number;
  correct: number;
  spentMinutes: number;
  createdAt: number;
}

export interface Centre {
  /** http://127.0.0.1:<port> of this worker's server. */
  url: string;
  /** Every line the server wrote so far. */
  log(): string[];
  /** Mail the centre sent, oldest first; only one recipient's when given. */
  outbox(recipient?: string): Promise<Mail[]>;
  /** The code of the latest mail of the kind to the recipient. */
  lastCode(recipient: string, kind: 'activation' | 'recovery'): Promise<string>;
  activityLog(): Promise<ActivityLogRow[]>;
  /**
   * Makes an account's tokens out of date. `login` is a student's code or an e-mail. Expired access
   * tokens are renewed by the app unnoticed; expired refresh tokens sign it out.
   */
  expireTokens(kind: AccountKind, login: string, tokens?: 'access' | 'refresh'): Promise<number>;
  /** Ends every sign-in of the account: the app's next renewal fails and it signs out. */
  revokeTokens(kind: AccountKind, login: string): Promise<number>;
  /** Turns the account away (or lets it back): its tokens then answer UNAUTHORIZED. */
  disable(kind: AccountKind, login: string, disabled?: boolean): Promise<void>;
  expireCodes(email: string): Promise<number>;
  /** Puts the demo data back; done before every test. */
  reset(): Promise<void>;
  /** Signs a demo student in on the server, as adding it in the app would. */
  studentTokens(code: string): Promise<{ accessToken: string; refreshToken: string }>;
}

function controlOf(url: string, lines: string[]): Centre {
  const control = async <T>(path: string, body?: unknown): Promise<T> => {
    const response = await fetch(`${url}/__test/${path}`, {
      method: body === undefined ? 'GET' : 'POST',
      headers: { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = (await response.json()) as T & { error?: string };
    if (!response.ok) throw new Error(`centre control ${path}: ${answer.error ?? response.status}`);
    return answer;
  };
  const outbox = (recipient?: string) =>
    control<Mail[]>(recipient === undefined ? 'outbox' : `outbox?to=${encodeURIComponent(recipient)}`);
  return {
    url,
    log: () => [...lines],
    outbox,
    async lastCode(recipient, kind) {
      const mail = (await outbox(recipient)).filter((m) => m.kind === kind).at(-1);
      if (!mail?.code) throw new Error(`no ${kind} code was mailed to ${recipient}`);
      return mail.code;
    },
    activityLog: () => control<ActivityLogRow[]>('activity-log'),
    expireTokens: async (kind, login, tokens = 'access') =>
      (await control<{ sessions: number }>('expire-tokens', { kind, login, tokens })).sessions,
    revokeTokens: async (kind, login) => (await control<{ sessions: number }>('revoke-tokens', { kind, login })).sessions,
    disable: async (kind, login, disabled = true) => {
      await control('disable', { kind, login, disabled });
    },
    expireCodes: async (email) => (await control<{ codes: number }>('expire-codes', { email })).codes,
    reset: async () => {
      await control('reset', {});
    },
    async studentTokens(code) {
      const response = await fetch(`${url}/student/api`, {
        method: 'POST',
        headers: { 'content-type': 'application/json', authorization: `Bearer2 ${fallbackToken()}` },
        body: JSON.stringify({
          query: `mutation ($input: StudentLoginInput!) {
            softwareStudentLoginV2(input: $input) { status data { token refreshToken } }
          }`,
          variables: { input: { studentCode: code, softwareCode: 'ZINTARO_MATH' } },
        }),
      });
      const reply = (await response.json()) as {
        data?: { softwareStudentLoginV2: { status: string; data: { token: string; refreshToken: string } | null } };
      };
      const login = reply.data?.softwareStudentLoginV2;
      if (login?.status !== 'success' || !login.data) throw new Error(`student ${code} could not sign in`);
      return { accessToken: login.data.token, refreshToken: login.data.refreshToken };
    },
  };
}

/** Sends the page's requests for the app's server address to this worker's server, unchanged. */
async function rerouteToCentre(page: Page, centre: Centre): Promise<void> {
  await page.route(`${APP_CENTRE_ORIGIN}/**`, async (route) => {
    const url = centre.url + route.request().url().slice(APP_CENTRE_ORIGIN.length);
    try {
      const response = await route.fetch({ url });
      await route.fulfill({ response });
    } catch {
      // The test ended while a request was still on its way (a screen's check on leaving).
      await route.abort().catch(() => undefined);
    }
  });
}

export const test = base.extend<{ centreRoute: void }, { centre: Centre }>({
  centre: [
    async ({}, use) => {
      const dataDir = mkdtempSync(join(tmpdir(), 'zintaro-centre-e2e-'));
      const server = await startCentreServer(dataDir);
      try {
        await use(controlOf(server.url, server.lines));
      } finally {
        await stopCentreServer(server.process);
        rmSync(dataDir, { recursive: true, force: true });
      }
    },
    // Starting the server compiles its TypeScript on the way; a busy machine takes its time.
    { scope: 'worker', timeout: 60_000 },
  ],
  centreRoute: [
    async ({ page, centre }, use) => {
      await centre.reset();
      await rerouteToCentre(page, centre);
      await use();
      await page.unrouteAll({ behavior: 'ignoreErrors' });
    },
    { auto: true },
  ],
});

export { expect } from './fixtures';

/**
 * The centre's first demo student signed in as the app leaves it after adding and picking the
 * student: the store seeded in English, the server's tokens under "refreshToken" and
 * "studentTokens". As after a restart, no access token is held until the app renews it.
 */
export async function signInDemoStudent(page: Page, centre: Centre, general: Record<string, unknown> = {}): Promise<void> {
  const { id, code, firstName, lastName } = demoStudents[0];
  const student = { id, code, firstName, lastName, fullName: `${firstName} ${lastName}`, character: 0, loggedIn: true };
  const tokens = await centre.studentTokens(code);
  await seedStore(page, {
    general: { exercise: null, program: null, sound: false, language: 'en-us', mode: 'student', ...general },
    user: student,
    students: [student],
  });
  await page.addInitScript(
    ([studentId, stored]) => {
      if (sessionStorage.getItem('e2e-tokens-seeded')) return;
      sessionStorage.setItem('e2e-tokens-seeded', '1');
      localStorage.setItem('refreshToken', stored.refreshToken);
      localStorage.setItem('studentTokens', JSON.stringify({ [studentId]: stored }));
    },
    [id, tokens] as const,
  );
}

/** Calls the centre directly; the scheme word is all that open operations ask of the header. */
export async function askCentre(centre: Centre, endpoint: 'graduate' | 'student', query: string, variables: object) {
  const response = await fetch(`${centre.url}/${endpoint}/api`, {
    method: 'POST',
    headers: { 'content-type': 'application/json', authorization: 'Bearer2 e2e' },
    body: JSON.stringify({ query, variables }),
  });
  return (await response.json()) as { data?: Record<string, unknown>; errors?: { extensions?: { code?: string } }[] };
}

/**
 * The demo graduate signed in as a sign-in leaves it, after a restart: the user in the store and
 * the refresh token in storage; the app renews its access token from that. `slices` are stored
 * with the user.
 */
export async function signInDemoGraduate(page: Page, centre: Centre, slices: Record<string, unknown> = {}) {
  const reply = await askCentre(
    centre,
    'graduate',
    `mutation ($input: UserLoginInput2!) {
      userLoginV2(input: $input) { status userData { refreshToken user { id fullName email userNo } } }
    }`,
    { input: { params: { username: demoGraduate.email, password: demoGraduate.password }, userInfo: {} } },
  );
  const { refreshToken, user } = (reply.data!.userLoginV2 as {
    userData: { refreshToken: string; user: { id: string; fullName: string; email: string; userNo: string } };
  }).userData;
  await seedStore(page, {
    general: { exercise: null, program: null, sound: true, language: 'en-us', mode: 'graduated' },
    user: { id: user.id, fullName: user.fullName, email: user.email, code: user.userNo, avatar: '', loggedIn: true },
    ...slices,
  });
  await page.addInitScript((token) => {
    if (sessionStorage.getItem('e2e-graduate-token')) return;
    sessionStorage.setItem('e2e-graduate-token', '1');
    localStorage.setItem('refreshToken', token);
  }, refreshToken);
}
