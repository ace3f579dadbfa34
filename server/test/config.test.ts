import { describe, expect, test } from 'vitest';
import { ConfigError, parseDotEnv, readConfig } from '../src/config.js';

const sources = (env: Record<string, string | undefined>, appSettings: Record<string, string> = { VITE_FALLBACK_TOKEN: 'guestpupil' }) => ({
  env,
  cwd: '/home/user/work',
  repoRoot: '/repo',
  appSettings,
});

test('without settings the server listens on 4000 with the app build\'s fallback token', () => {
  expect(readConfig(sources({}))).toEqual({
    port: 4000,
    dataDir: '/repo/build/server-data',
    accessTokenTtl: 900,
    refreshTokenTtl: 30 * 86400,
    codeTtl: 900,
    persistedQueries: true,
    appOrigins: ['zintaro://app.localhost', 'https://app.localhost'],
    fallbackToken: 'guestpupil',
    testControl: false,
  });
});

test.each([
  { env: { ZINTARO_SERVER_PORT: '0' }, expected: { port: 0 } },
  { env: { ZINTARO_SERVER_DATA: 'data' }, expected: { dataDir: '/home/user/work/data' } },
  { env: { ZINTARO_SERVER_DATA: '/tmp/centre' }, expected: { dataDir: '/tmp/centre' } },
  { env: { ZINTARO_ACCESS_TOKEN_TTL: '2', ZINTARO_REFRESH_TOKEN_TTL: '5', ZINTARO_CODE_TTL: '3' }, expected: { accessTokenTtl: 2, refreshTokenTtl: 5, codeTtl: 3 } },
  { env: { ZINTARO_PERSISTED_QUERIES: 'off' }, expected: { persistedQueries: false } },
  { env: { ZINTARO_PERSISTED_QUERIES: 'ON' }, expected: { persistedQueries: true } },
  { env: { ZINTARO_APP_ORIGIN: 'zintaro://app.localhost, https://a.example ,' }, expected: { appOrigins: ['zintaro://app.localhost', 'https://a.example'] } },
  { env: { ZINTARO_SERVER_TEST_CONTROL: '1' }, expected: { testControl: true } },
  { env: { ZINTARO_SERVER_TEST_CONTROL: 'yes' }, expected: { testControl: false } },
  { env: { VITE_FALLBACK_TOKEN: 'buildtoken' }, expected: { fallbackToken: 'buildtoken' } },
  { env: { VITE_FALLBACK_TOKEN: 'buildtoken', ZINTARO_FALLBACK_TOKEN: 'ownsetting' }, expected: { fallbackToken: 'ownsetting' } },
])('$env', ({ env, expected }) => {
  expect(readConfig(sources(env))).toMatchObject(expected);
});

test.each([
  { env: { ZINTARO_SERVER_PORT: '65536' }, message: /ZINTARO_SERVER_PORT/ },
  { env: { ZINTARO_SERVER_PORT: 'http' }, message: /ZINTARO_SERVER_PORT/ },
  { env: { ZINTARO_ACCESS_TOKEN_TTL: '0' }, message: /ZINTARO_ACCESS_TOKEN_TTL/ },
  { env: { ZINTARO_REFRESH_TOKEN_TTL: '1.5' }, message: /ZINTARO_REFRESH_TOKEN_TTL/ },
  { env: { ZINTARO_PERSISTED_QUERIES: 'no' }, message: /ZINTARO_PERSISTED_QUERIES/ },
  { env: { ZINTARO_FALLBACK_TOKEN: 'two words' }, message: /fallback token/ },
])('$env is refused', ({ env, message }) => {
  expect(() => readConfig(sources(env))).toThrow(ConfigError);
  expect(() => readConfig(sources(env))).toThrow(message);
});

test('a missing fallback token is refused', () => {
  expect(() => readConfig(sources({}, {}))).toThrow(/VITE_FALLBACK_TOKEN/);
});

describe('parseDotEnv', () => {
  test('reads the settings and skips comments and blank lines', () => {
    const text = '# comment\n\nVITE_FALLBACK_TOKEN=guestpupil\r\nVITE_CONTACT_PHONE=+976 7711 2233\nQUOTED="a b"\nnot a setting\n';
    expect(parseDotEnv(text)).toEqual({ VITE_FALLBACK_TOKEN: 'guestpupil', VITE_CONTACT_PHONE: '+976 7711 2233', QUOTED: 'a b' });
  });
});
