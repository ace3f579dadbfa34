// The number flasher's frame trace in the program's own window: the test build of the host, its
// web view and the application's page, with the bench page's script (the product's flash schedule,
// frame loop and canvas drawing) run over the drawn first screen. The script goes in through the
// test build's first-draw probe, which also carries the traces back on the host's output.
//   node bench/flasher/host_trace.mjs [count=100] [speeds=0.1,1]   (on a display; BENCH_HOST as in
//   bench/cold_start.mjs)
import { spawn } from 'node:child_process';
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { buildPage, out } from './bundle.mjs';
import { freshHomeEnv } from '../processes.mjs';
import { report } from './report.mjs';

const root = resolve(import.meta.dirname, '../..');
const host = process.env.BENCH_HOST ?? join(root, 'build/host-test/zintaro-math');
const count = Number(process.argv[2] ?? 100);
const speeds = (process.argv[3] ?? '0.1,1').split(',').map(Number);

// Once the application has drawn, a surface the size of the run screen's goes over it.
const runner = `
(() => {
  const run = async () => {
    const canvas = document.createElement('canvas');
    canvas.style.cssText =
      'position: fixed; inset: 25px; width: calc(100% - 50px); height: calc(100% - 50px); background: #F5EFED; z-index: 10000';
    document.body.prepend(canvas);
    const traces = [];
    for (const speed of ${JSON.stringify(speeds)}) traces.push(await window.runFlash(speed, ${count}));
    window.webkit.messageHandlers.firstDraw.postMessage(JSON.stringify(traces));
  };
  const observer = new MutationObserver(() => {
    if (!document.getElementById('root')?.firstChild) return;
    observer.disconnect();
    // Let the start settle first: its fonts, pictures and deferred work.
    setTimeout(run, 2000);
  });
  observer.observe(document, { childList: true, subtree: true });
})();
`;

const probe = join(out, 'host-probe.js');
writeFileSync(probe, readFileSync(await buildPage(), 'utf8') + runner);

const { home, env } = freshHomeEnv('zintaro-flash-', probe);
const child = spawn(host, [], {
  env,
  stdio: ['ignore', 'pipe', 'inherit'],
});
const exited = new Promise((done) => child.once('exit', done));
const budgetMs = 30_000 + speeds.reduce((sum, speed) => sum + speed * count * 1000, 0);
try {
  const traces = await new Promise((done, fail) => {
    const timer = setTimeout(() => fail(new Error('bench/flasher: no trace from the host in time')), budgetMs);
    createInterface({ input: child.stdout }).on('line', (line) => {
      const match = /^first-drawn \d+ (.*)$/.exec(line);
      if (match) {
        clearTimeout(timer);
        done(JSON.parse(match[1]));
      }
    });
    child.once('exit', () => fail(new Error('bench/flasher: the host ended before its trace')));
  });
  report("the program's window, WebKitGTK", 'host', traces, { grid: 'recorded' });
} finally {
  child.kill();
  await exited;
  rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
}
