// The test build started with automation on and driven through WebKitWebDriver, for the benchmarks
// that work the application as a user does.
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, writeFileSync } from 'node:fs';
import { createConnection, createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Capabilities, WebDriver } from 'selenium-webdriver';
import { Executor, HttpClient } from 'selenium-webdriver/http/index.js';
import { endStart } from './processes.mjs';

export const sleep = (ms) => new Promise((wake) => setTimeout(wake, ms));

export function freePort() {
  return new Promise((done, fail) => {
    const server = createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => done(port));
    });
    server.on('error', fail);
  });
}

const accepts = (port) =>
  new Promise((answer) => {
    const socket = createConnection({ port, host: '127.0.0.1' });
    socket.once('connect', () => (socket.destroy(), answer(true)));
    socket.once('error', () => answer(false));
  });

export async function until(what, ready, timeoutMs = 30_000) {
  const deadline = Date.now() + timeoutMs;
  while (!(await ready())) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

/**
 * A fresh home whose download folder GTK knows and whose texts are English (the save dialog is
 * found by its title); kept across launches until `removeHome`, so a later start finds what an
 * earlier one stored.
 */
export function makeHome(prefix) {
  const home = mkdtempSync(join(tmpdir(), prefix));
  mkdirSync(join(home, '.config'), { recursive: true });
  mkdirSync(join(home, 'Downloads'));
  writeFileSync(join(home, '.config/user-dirs.dirs'), 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n');
  mkdirSync(join(home, 'run'), { mode: 0o700 });
  return home;
}

/**
 * `executable` (a test build) in `home`, with a WebDriver session attached once its page has
 * drawn. Its web requests go through `proxy` (a closed port unless given), so nothing leaves the
 * machine; the application's own files come from its scheme. `stop` ends the program (and removes
 * the home when it made it); `close` closes its window and waits for it to end on its own, as a
 * user's close does, so what the page stored is on disk for the next start.
 */
export async function launch(executable, { home, proxy } = {}) {
  const ownHome = home ?? makeHome('zintaro-bench-');
  const [inspectorPort, driverPort, closedPort] = [await freePort(), await freePort(), await freePort()];
  const env = {
    ...process.env,
    HOME: ownHome,
    XDG_DATA_HOME: join(ownHome, '.local/share'),
    XDG_CONFIG_HOME: join(ownHome, '.config'),
    XDG_CACHE_HOME: join(ownHome, '.cache'),
    XDG_RUNTIME_DIR: join(ownHome, 'run'),
    LC_ALL: 'C.UTF-8',
  };
  const host = spawn(executable, [], {
    env: {
      ...env,
      ZINTARO_AUTOMATION: '1',
      WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspectorPort}`,
      ZINTARO_TEST_PROXY: proxy ?? `http://127.0.0.1:${closedPort}`,
      ZINTARO_TEST_UPDATE_ENDPOINT: `http://127.0.0.1:${closedPort}/update-manifest.json`,
    },
    stdio: 'ignore',
  });
  const hostEnded = new Promise((done) => host.once('exit', done));
  const driverProcess = spawn('WebKitWebDriver', [`--port=${driverPort}`, `--target=127.0.0.1:${inspectorPort}`], {
    env,
    stdio: 'ignore',
  });
  const stop = async () => {
    driverProcess.kill();
    await endStart(host, hostEnded, home ? null : ownHome);
  };
  try {
    await until('the inspector server', () => accepts(inspectorPort));
    await until('the driver', () => accepts(driverPort));
    const executor = new Executor(new HttpClient(`http://127.0.0.1:${driverPort}`));
    const driver = await WebDriver.createSession(executor, new Capabilities());
    await driver.manage().setTimeouts({ script: 600_000 });
    await until('the application', async () =>
      driver.executeScript('return (document.getElementById("root")?.childElementCount ?? 0) > 0'),
    );
    const close = async () => {
      await driver.close();
      await hostEnded;
      driverProcess.kill();
    };
    return { driver, home: ownHome, host, stop, close };
  } catch (error) {
    await stop();
    throw error;
  }
}
