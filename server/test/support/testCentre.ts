// A centre server in this process on a free port, with a fresh database, the demo data, a clock
// the test moves, and every line it writes kept for inspection.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startCentre, type RunningCentre } from '../../src/centre.js';
import { DEFAULT_APP_ORIGINS, type CentreConfig } from '../../src/config.js';
import { seedDemoData } from '../../src/seed.js';

export const FALLBACK_TOKEN = 'guestpupil';
export const ACCESS_TTL = 60;
export const REFRESH_TTL = 600;
export const CODE_TTL = 300;
export const START_TIME = Date.UTC(2025, 0, 6, 9, 0, 0);

export type Endpoint = 'student' | 'graduate';

export interface Answer {
  status: number;
  headers: Headers;
  body: {
    data?: Record<string, any> | null;
    errors?: { message: string; extensions?: { code?: string } }[];
  };
}

export interface CallOptions {
  /** The access token; the fallback token when left out; null sends no authorization header. */
  token?: string | null;
  extensions?: unknown;
  /** Leave the text out, as a persisted query's first try does. */
  withoutQuery?: boolean;
  headers?: Record<string, string>;
}

export interface TestCentre extends RunningCentre {
  dataDir: string;
  lines: string[];
  advance(seconds: number): void;
  call(endpoint: Endpoint, query: string, variables?: Record<string, unknown>, options?: CallOptions): Promise<Answer>;
  post(path: string, body: string, headers?: Record<string, string>): Promise<Response>;
  /** The first error's code, or null when the answer has none. */
  codeOf(answer: Answer): string | null;
}

/** The settings of a test's centre: a free port, short lifetimes, the test's fallback token. */
export function testConfig(dataDir: string, overrides: Partial<CentreConfig> = {}): CentreConfig {
  return {
    port: 0,
    dataDir,
    accessTokenTtl: ACCESS_TTL,
    refreshTokenTtl: REFRESH_TTL,
    codeTtl: CODE_TTL,
    persistedQueries: true,
    appOrigins: [...DEFAULT_APP_ORIGINS],
    fallbackToken: FALLBACK_TOKEN,
    testControl: false,
    ...overrides,
  };
}

export const newDataDir = () => mkdtempSync(join(tmpdir(), 'zintaro-centre-'));

export async function startTestCentre(overrides: Partial<CentreConfig> = {}): Promise<TestCentre> {
  const dataDir = newDataDir();
  const lines: string[] = [];
  let now = START_TIME;
  const centre = await startCentre(testConfig(dataDir, overrides), { clock: () => now, log: (line) => lines.push(line) });
  await seedDemoData(centre.services);

  const post = (path: string, body: string, headers: Record<string, string> = {}) =>
    fetch(centre.url + path, { method: 'POST', headers: { 'content-type': 'application/json', ...headers }, body });

  return {
    ...centre,
    dataDir,
    lines,
    advance: (seconds) => {
      now += seconds * 1000;
    },
    post,
    async call(endpoint, query, variables = {}, options = {}) {
      const token = options.token === undefined ? FALLBACK_TOKEN : options.token;
      const operationName = /(?:query|mutation)\s+(\w+)/.exec(query)?.[1];
      const body = {
        operationName,
        variables,
        ...(options.extensions === undefined ? {} : { extensions: options.extensions }),
        ...(options.withoutQuery ? {} : { query }),
      };
      const response = await post(`/${endpoint}/api`, JSON.stringify(body), {
        accept: '*/*',
        ...(token === null ? {} : { authorization: `Bearer2 ${token}` }),
        ...options.headers,
      });
      return { status: response.status, headers: response.headers, body: (await response.json()) as Answer['body'] };
    },
    codeOf: (answer) => answer.body.errors?.[0]?.extensions?.code ?? null,
    close: async () => {
      await centre.close();
      rmSync(dataDir, { recursive: true, force: true });
    },
  };
}
