// Settings of the stand-in server, read from the environment once at start.
import { isAbsolute, resolve } from 'node:path';

export interface CentreConfig {
  port: number;
  dataDir: string;
  /** Lifetimes in seconds. */
  accessTokenTtl: number;
  refreshTokenTtl: number;
  codeTtl: number;
  persistedQueries: boolean;
  /** Origins besides http://127.0.0.1:<port> and http://localhost:<port> that may call from a browser. */
  appOrigins: string[];
  /** The token the program sends while nobody is signed in. */
  fallbackToken: string;
  testControl: boolean;
}

export class ConfigError extends Error {}

/** The program's own origins: its private scheme and host with WebKitGTK (Linux) and WebView2 (Windows). */
export const DEFAULT_APP_ORIGINS: readonly string[] = ['zintaro://app.localhost', 'https://app.localhost'];

type Env = Record<string, string | undefined>;

export interface ConfigSources {
  env: Env;
  /** The folder relative paths are taken from (the caller's working folder). */
  cwd: string;
  repoRoot: string;
  /** The build settings of the app (app/.env.local over app/.env), as key-value pairs. */
  appSettings: Env;
}

export function readConfig({ env, cwd, repoRoot, appSettings }: ConfigSources): CentreConfig {
  const dataDir = env.ZINTARO_SERVER_DATA ?? resolve(repoRoot, 'build/server-data');
  const fallbackToken = env.ZINTARO_FALLBACK_TOKEN ?? env.VITE_FALLBACK_TOKEN ?? appSettings.VITE_FALLBACK_TOKEN;
  if (!fallbackToken || !/^[A-Za-z0-9_-]{1,512}$/.test(fallbackToken)) {
    throw new ConfigError(
      'fallback token missing or malformed: set VITE_FALLBACK_TOKEN in app/.env or ZINTARO_FALLBACK_TOKEN',
    );
  }
  return {
    port: integerSetting(env, 'ZINTARO_SERVER_PORT', 4000, 0, 65535),
    dataDir: isAbsolute(dataDir) ? dataDir : resolve(cwd, dataDir),
    accessTokenTtl: integerSetting(env, 'ZINTARO_ACCESS_TOKEN_TTL', 15 * 60, 1, 365 * 86400),
    refreshTokenTtl: integerSetting(env, 'ZINTARO_REFRESH_TOKEN_TTL', 30 * 86400, 1, 3650 * 86400),
    codeTtl: integerSetting(env, 'ZINTARO_CODE_TTL', 15 * 60, 1, 7 * 86400),
    persistedQueries: switchSetting(env, 'ZINTARO_PERSISTED_QUERIES', true),
    appOrigins: (env.ZINTARO_APP_ORIGIN ?? DEFAULT_APP_ORIGINS.join(','))
      .split(',')
      .map((origin) => origin.trim())
      .filter(Boolean),
    fallbackToken,
    testControl: env.ZINTARO_SERVER_TEST_CONTROL === '1',
  };
}

function integerSetting(env: Env, name: string, fallback: number, min: number, max: number): number {
  const text = env[name];
  if (text === undefined || text === '') return fallback;
  const value = Number(text);
  if (!Number.isInteger(value) || value < min || value > max) {
    throw new ConfigError(`${name} must be a whole number from ${min} to ${max}, not "${text}"`);
  }
  return value;
}

function switchSetting(env: Env, name: string, fallback: boolean): boolean {
  const text = env[name]?.toLowerCase();
  if (text === undefined || text === '') return fallback;
  if (text === 'on') return true;
  if (text === 'off') return false;
  throw new ConfigError(`${name} must be "on" or "off", not "${env[name]}"`);
}

/** Reads KEY=value lines the way Vite does for the simple values app/.env holds. */
export function parseDotEnv(text: string): Env {
  const settings: Env = {};
  for (const line of text.split(/\r?\n/)) {
    const match = /^\s*([A-Za-z_][A-Za-z0-9_]*)\s*=\s*(.*?)\s*$/.exec(line);
    if (!match) continue;
    settings[match[1]] = match[2].replace(/^(['"])(.*)\1$/, '$2');
  }
  return settings;
}
