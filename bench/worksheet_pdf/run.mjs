// Multiplication worksheets of 1,000 and 10,000 problems made in the test build's web view by the
// application's own code, against the same layout drawn naively with plain jsPDF and plain pdfkit;
// then a rendered document written through the host bridge to disk. Each renderer and size gets a
// fresh host, so its web process's peak memory is its own.
//   node bench/worksheet_pdf/run.mjs   (needs DISPLAY, build/host-test and build/bench/worksheet_pdf)
import { execFileSync } from 'node:child_process';
import { readFileSync, statSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { commandOf, processTree, resetPeak, statusKiB } from '../processes.mjs';
import { launch as launchHost, sleep } from '../webdriver_host.mjs';

const root = resolve(import.meta.dirname, '../..');
const EXECUTABLE = process.env.BENCH_HOST ?? join(root, 'build/host-test/zintaro-math');
const PAGE_SCRIPT = readFileSync(join(root, 'build/bench/worksheet_pdf/page.js'), 'utf8');
const SIZES = [
  { rows: 10, runs: 5 },
  { rows: 100, runs: 3 },
];
const RENDERERS = ['app', 'jspdf', 'pdfkit'];
const BRIDGE_RUNS = 10;
const TARGETS = { appVsJsPdfTime: 0.5, appVsPdfkitMemory: 0.5, thousandMs: 700, bridgeMs: 300 };

/** The test build in a fresh home, with the benchmark's page script in its page. */
async function launch() {
  const run = await launchHost(EXECUTABLE);
  try {
    await run.driver.executeScript(PAGE_SCRIPT);
    // The web process that runs the page is the largest of the host's web processes.
    const webProcess = processTree(run.host.pid)
      .filter((pid) => commandOf(pid).startsWith('WebKitWebProces'))
      .sort((a, b) => statusKiB(b, 'VmRSS') - statusKiB(a, 'VmRSS'))[0];
    if (!webProcess) throw new Error('no web process found');
    return { ...run, webProcess };
  } catch (error) {
    await run.stop();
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
