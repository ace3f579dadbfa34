import { type ChildProcess, spawn } from 'node:child_process';
import { chmod, mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { createConnection, createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { Capabilities, WebDriver } from 'selenium-webdriver';
import { Executor, HttpClient } from 'selenium-webdriver/http';
import { afterAll, beforeAll } from 'vitest';
import { testNetwork } from './testNetwork';

export const ORIGIN = 'zintaro://app.localhost';
/** The test build, the one that reads the test switches. */
export const EXECUTABLE = resolve(import.meta.dirname, '../../build/host-test/zintaro-math');
/** The build that is shipped: the same sources without any test switch. */
export const SHIPPED_EXECUTABLE = resolve(import.meta.dirname, '../../build/host/zintaro-math');

/** A user's home for the host: fresh data folders and a stand-in system browser. */
export interface Profile {
  home: string;
  env: NodeJS.ProcessEnv;
  /** Addresses the stand-in browser was asked to open, in order. */
  openedInBrowser(): Promise<string[]>;
  remove(): Promise<void>;
}

export async function makeProfile(): Promise<Profile> {
  const home = await mkdtemp(join(tmpdir(), 'zintaro-host-'));
  const data = join(home, '.local/share');
  const config = join(home, '.config');
  const opened = join(home, 'opened-in-browser.txt');
  // Its own session folder: copies of other profiles are other sessions, never this one's.
  const runtime = join(home, 'run');
  await mkdir(runtime, { mode: 0o700 });
  const browser = join(home, 'browser.sh');
  await mkdir(join(data, 'applications'), { recursive: true });
  await mkdir(config, { recursive: true });
  await writeFile(browser, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${opened}'\n`);
  await chmod(browser, 0o755);
  await writeFile(
    join(data, 'applications/stand-in-browser.desktop'),
    `[Desktop Entry]\nType=Application\nName=Stand-in browser\nExec=${browser} %u\n` +
      'MimeType=x-scheme-handler/http;x-scheme-handler/https;\n',
  );
  await writeFile(
    join(config, 'mimeapps.list'),
    '[Default Applications]\nx-scheme-handler/http=stand-in-browser.desktop\n' +
      'x-scheme-handler/https=stand-in-browser.desktop\n',
  );
  return {
    home,
    env: {
      HOME: home,
      XDG_DATA_HOME: data,
      XDG_CONFIG_HOME: config,
      XDG_CACHE_HOME: join(home, '.cache'),
      XDG_RUNTIME_DIR: runtime,
    },
    openedInBrowser: async () =>
      (await readFile(opened, 'utf8').catch(() => '')).split('\n').filter(Boolean),
    // The web view's helper processes may still be writing their caches for a moment.
    remove: () => rm(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 }),
  };
}

export interface HostRun {
  driver: WebDriver;
  /** Settles when the host process ends. */
  exit: Promise<{ code: number | null; signal: NodeJS.Signals | null }>;
  stderr(): string;
  /** Ends whatever still runs: the driver, and the host if the test left it open. */
  stop(): Promise<void>;
}

export function freePort(): Promise<number> {
  return new Promise((done, fail) => {
    const server = createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address() as { port: number };
      server.close(() => done(port));
    });
    server.on('error', fail);
  });
}

async function until(what: string, ready: () => Promise<boolean>, timeoutMs = 20_000) {
  const deadline = Date.now() + timeoutMs;
  while (!(await ready())) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((wake) => setTimeout(wake, 100));
  }
}

/** Whether something listens on the port of 127.0.0.1. */
export const accepts = (port: number) =>
  new Promise<boolean>((answer) => {
    const socket = createConnection({ port, host: '127.0.0.1' });
    socket.once('connect', () => (socket.destroy(), answer(true)));
    socket.once('error', () => answer(false));
  });

function ended(child: ChildProcess) {
  return new Promise<{ code: number | null; signal: NodeJS.Signals | null }>((done) =>
    child.once('exit', (code, signal) => done({ code, signal })),
  );
}

export interface LaunchOptions {
  /** A copy of the test build to run instead of the build itself. */
  executable?: string;
  /** Base64 of the minisign public key that update packages must be signed with. */
  updatePublicKey?: string;
}

/** Where the test centre offers updates. */
export const UPDATE_MANIFEST_PATH = '/downloads/stable/update-manifest.json';

/**
 * Starts the test build with `args` and automation on, its web requests through the test network,
 * and attaches a WebDriver session to its window. The host's own update requests do not pass the
 * proxy, so they are sent to the test centre directly; it offers no update unless a test publishes
 * one.
 */
export async function launchHost(
  profile: Profile,
  display: string,
  args: string[] = [],
  options: LaunchOptions = {},
): Promise<HostRun> {
  const [inspectorPort, driverPort] = [await freePort(), await freePort()];
  const env = { ...process.env, ...profile.env, DISPLAY: display };
  const { proxy, centre } = await testNetwork();
  let stderr = '';
  const host = spawn(options.executable ?? EXECUTABLE, args, {
    env: {
      ...env,
      ZINTARO_AUTOMATION: '1',
      WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspectorPort}`,
      ZINTARO_TEST_PROXY: proxy,
      ZINTARO_TEST_UPDATE_ENDPOINT: centre.url + UPDATE_MANIFEST_PATH,
      ...(options.updatePublicKey && { ZINTARO_TEST_UPDATE_PUBLIC_KEY: options.updatePublicKey }),
    },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  host.stderr!.on('data', (chunk: Buffer) => (stderr += chunk.toString()));
  const exit = ended(host);
  const driverProcess = spawn(
    'WebKitWebDriver',
    [`--port=${driverPort}`, `--target=127.0.0.1:${inspectorPort}`],
    { env, stdio: 'ignore' },
  );
  const stop = async () => {
    if (driverProcess.exitCode === null) driverProcess.kill();
    if (host.exitCode === null && host.signalCode === null) {
      host.kill();
      await exit;
    }
  };
  try {
    await until('the inspector server', () => accepts(inspectorPort));
    await until('the driver', () => accepts(driverPort));
    const executor = new Executor(new HttpClient(`http://127.0.0.1:${driverPort}`));
    const driver = await WebDriver.createSession(executor, new Capabilities());
    return { driver, exit, stderr: () => stderr, stop };
  } catch (error) {
    await stop();
    throw new Error(`${(error as Error).message}; host output:\n${stderr}`);
  }
}

/**
 * Waits until the application itself has drawn into its root element: the start page's inert
 * drawing of the first screen, shown while the application starts, does not count.
 */
export async function appDrawn(driver: WebDriver) {
  await driver.wait(
    async () =>
      driver.executeScript<boolean>(
        'const first = document.getElementById("root")?.firstElementChild; return !!first && !first.inert',
      ),
    20_000,
    'the application did not draw',
  );
}

/**
 * One drawn program for the tests of a describe block: a fresh profile (given to `prepare` before
 * the start), started and drawn before the first test, ended after the last.
 */
export function drawnProgramForTheBlock(display: string, prepare?: (profile: Profile) => Promise<void>) {
  const held = {} as { profile: Profile; run: HostRun };
  beforeAll(async () => {
    held.profile = await makeProfile();
    await prepare?.(held.profile);
    held.run = await launchHost(held.profile, display);
    await appDrawn(held.run.driver);
  });
  afterAll(async () => {
    await held.run?.stop();
    await held.profile?.remove();
  });
  return held;
}

export async function buttonTexts(driver: WebDriver): Promise<string[]> {
  return driver.executeScript<string[]>(
    'return [...document.querySelectorAll("button")].map((b) => b.textContent.trim())',
  );
}
