// Multiplication worksheets of 1,000 and 10,000 problems made in the test build's web view by the
// application's own code, against the same layout drawn naively with plain jsPDF and plain pdfkit;
// then a rendered document written through the host bridge to disk. Each renderer and size gets a
// fresh host, so its web process's peak memory is its own.
//   node bench/worksheet_pdf/run.mjs   (needs DISPLAY, build/host-test and build/bench/worksheet_pdf)
import { execFileSync, spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { createConnection, createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { Capabilities, WebDriver } from 'selenium-webdriver';
import { Executor, HttpClient } from 'selenium-webdriver/http/index.js';
import { commandOf, endStart, processTree, resetPeak, statusKiB } from '../processes.mjs';

const root = resolve(import.meta.dirname, '../..');
const EXECUTABLE = process.env.BENCH_HOST ?? join(root, 'build/host-test/zintaro-math');
const PAGE_SCRIPT = readFileSync(join(root, 'build/bench/worksheet_pdf/page.js'), 'utf8');
const SIZES = [
  { rows: 10, runs: 5 },
  { rows: 100, runs: 3 },
];
const RENDERERS = ['app', 'jspdf', 'pdfkit'];
const BRIDGE_RUNS = 5;
const TARGETS = { appVsJsPdfTime: 0.5, appVsPdfkitMemory: 0.5, thousandMs: 700, bridgeMs: 300 };

const sleep = (ms) => new Promise((wake) => setTimeout(wake, ms));

function freePort() {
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

async function until(what, ready, timeoutMs = 30_000) {
  const deadline = Date.now() + timeoutMs;
  while (!(await ready())) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

/**
 * The test build with automation on, in a fresh home whose download folder GTK knows and whose
 * texts are English (the save dialog is found by its title). Its web requests go to a closed port,
 * so nothing leaves the machine; the application's own files come from its scheme.
 */
async function launch() {
  const home = mkdtempSync(join(tmpdir(), 'zintaro-pdf-bench-'));
  mkdirSync(join(home, '.config'), { recursive: true });
  mkdirSync(join(home, 'Downloads'));
  writeFileSync(join(home, '.config/user-dirs.dirs'), 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n');
  const runtime = join(home, 'run');
  mkdirSync(runtime, { mode: 0o700 });
  const [inspectorPort, driverPort, closedPort] = [await freePort(), await freePort(), await freePort()];
  const env = {
    ...process.env,
    HOME: home,
    XDG_DATA_HOME: join(home, '.local/share'),
    XDG_CONFIG_HOME: join(home, '.config'),
    XDG_CACHE_HOME: join(home, '.cache'),
    XDG_RUNTIME_DIR: runtime,
    LC_ALL: 'C.UTF-8',
  };
  const host = spawn(EXECUTABLE, [], {
    env: {
      ...env,
      ZINTARO_AUTOMATION: '1',
      WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspectorPort}`,
      ZINTARO_TEST_PROXY: `http://127.0.0.1:${closedPort}`,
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
    await endStart(host, hostEnded, home);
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
    await driver.executeScript(PAGE_SCRIPT);
    // The web process that runs the page is the largest of the host's web processes.
    const webProcess = processTree(host.pid)
      .filter((pid) => commandOf(pid).startsWith('WebKitWebProces'))
      .sort((a, b) => statusKiB(b, 'VmRSS') - statusKiB(a, 'VmRSS'))[0];
    if (!webProcess) throw new Error('no web process found');
    return { driver, home, webProcess, stop };
  } catch (error) {
    await stop();
    throw error;
  }
}

/** One render; the peak is the web process's highest resident size while it ran. */
async function renderOnce(run, renderer, rows) {
  // A moment for the page to settle after the previous run before the peak starts afresh.
  await sleep(500);
  resetPeak(run.webProcess);
  const before = statusKiB(run.webProcess, 'VmRSS');
  const result = await run.driver.executeScript(
    'return window.worksheetBench.render(arguments[0], arguments[1])',
    renderer,
    rows,
  );
  const peak = statusKiB(run.webProcess, 'VmHWM');
  return { ms: result.ms, size: result.size, peakMiB: peak / 1024, riseMiB: (peak - before) / 1024 };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function measureRenders() {
  const results = {};
  for (const { rows, runs } of SIZES) {
    for (const renderer of RENDERERS) {
      const run = await launch();
      try {
        const samples = [];
        for (let i = 0; i < runs; i++) samples.push(await renderOnce(run, renderer, rows));
        results[`${renderer}/${rows}`] = {
          ms: median(samples.map((s) => s.ms)),
          all: samples.map((s) => Math.round(s.ms)),
          peakMiB: Math.max(...samples.map((s) => s.peakMiB)),
          riseMiB: Math.max(...samples.map((s) => s.riseMiB)),
          size: samples[0].size,
        };
        console.error(`  ${renderer} ${rows * 100}: ${JSON.stringify(results[`${renderer}/${rows}`])}`);
      } finally {
        await run.stop();
      }
    }
  }
  return results;
}

/** Waits for GTK's save dialog on the display and types `path` into it. */
function answerSaveDialog(path) {
  const xdotool = (...args) => execFileSync('xdotool', args, { timeout: 15_000 }).toString().trim();
  const [dialog] = xdotool('search', '--sync', '--onlyvisible', '--name', '^Save As$').split('\n');
  xdotool('windowfocus', '--sync', dialog);
  xdotool('key', 'ctrl+a');
  xdotool('type', '--delay', '10', path);
  xdotool('key', 'Return');
}

/** The application's document of `rows` rows, chosen once in the save dialog, written again and again. */
async function measureBridge(rows) {
  const run = await launch();
  try {
    await run.driver.executeScript('return window.worksheetBench.render("app", arguments[0])', rows);
    await run.driver.executeScript('window.worksheetBench.askForPath()');
    const target = join(run.home, 'written.pdf');
    answerSaveDialog(target);
    const samples = [];
    for (let i = 0; i < BRIDGE_RUNS; i++) {
      const written = await run.driver.executeScript('return window.worksheetBench.writeLast()');
      if (written.path !== target) throw new Error(`the dialog returned ${written.path}`);
      if (statSync(target).size !== written.size) throw new Error('the file on disk is not the document');
      samples.push(written);
    }
    const pages = Number(/^Pages:\s+(\d+)$/m.exec(execFileSync('pdfinfo', [target]).toString())[1]);
    return {
      ms: median(samples.map((s) => s.ms)),
      all: samples.map((s) => Math.round(s.ms)),
      size: samples[0].size,
      pages,
    };
  } finally {
    await run.stop();
  }
}

const load = () => readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');
const loadBefore = load();
const renders = await measureRenders();
// The application makes about 11 KB per row of 100 problems: 200 rows are a document over 2 MiB.
const bridge = await measureBridge(200);

const pad = (value, width = 10) => String(value).padStart(width);
console.log("\nMultiplication worksheets in the test build's web view: median time of the runs; the web");
console.log('process peak RSS (VmHWM) during a run, and its rise over the resident size just before');
console.log('the run (the render\'s own memory), the highest of the runs.');
console.log(
  `${'problems'.padEnd(10)}${pad('renderer', 8)}${pad('ms')}${pad('peak MiB')}${pad('rise MiB')}` +
    `${pad('PDF KiB')}   runs (ms)`,
);
for (const { rows } of SIZES) {
  for (const renderer of RENDERERS) {
    const r = renders[`${renderer}/${rows}`];
    console.log(
      `${String(rows * 100).padEnd(10)}${pad(renderer, 8)}${pad(r.ms.toFixed(0))}${pad(r.peakMiB.toFixed(0))}` +
        `${pad(r.riseMiB.toFixed(0))}${pad((r.size / 1024).toFixed(0))}   ${r.all.join(' ')}`,
    );
  }
}
const app = renders['app/100'];
const timeRatio = app.ms / renders['jspdf/100'].ms;
const riseRatio = app.riseMiB / renders['pdfkit/100'].riseMiB;
const peakRatio = app.peakMiB / renders['pdfkit/100'].peakMiB;
const thousand = renders['app/10'].ms;
console.log(
  `\nbridge: a ${(bridge.size / 1024).toFixed(0)} KiB PDF of ${bridge.pages} pages written by writeFile to the path` +
    ` the save dialog returned, page call to answer: median ${bridge.ms.toFixed(0)} ms; runs ${bridge.all.join(' ')}`,
);
const verdict = (met) => (met ? 'yes' : 'NO');
const line = (target, measured, met) => console.log(`${target.padEnd(52)}${measured.padEnd(16)}${verdict(met)}`);
console.log(`\n${'target'.padEnd(52)}${'measured'.padEnd(16)}met`);
line('10,000: time, app / plain jsPDF <= 0.5', timeRatio.toFixed(2), timeRatio <= TARGETS.appVsJsPdfTime);
line('10,000: render memory, app / plain pdfkit <= 0.5', riseRatio.toFixed(2), riseRatio <= TARGETS.appVsPdfkitMemory);
console.log(`  (whole web process peak, app / plain pdfkit: ${peakRatio.toFixed(2)})`);
line(`1,000: app <= ${TARGETS.thousandMs} ms`, `${thousand.toFixed(0)} ms`, thousand <= TARGETS.thousandMs);
line(
  `2 MiB through the bridge <= ${TARGETS.bridgeMs} ms`,
  `${bridge.ms.toFixed(0)} ms`,
  bridge.ms <= TARGETS.bridgeMs && bridge.size >= 2 ** 21,
);
console.log(`load average before ${loadBefore}, after ${load()}`);
