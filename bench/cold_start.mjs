// Cold start to the first drawn screen (its fonts loaded, its pictures decoded, then painted) and
// proportional memory at that moment: the host against a bare WebKitGTK window made with the same
// web view settings, in pairs, each start with a fresh home folder.
// The host is the test build (make host-test), the one that takes the probe from the environment.
//   node bench/cold_start.mjs [pairs=10]   (BENCH_HOST=<executable> measures another test build)
import { spawn } from 'node:child_process';
import { rmSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { commandOf, freshHomeEnv, processTree, pssKiB } from './processes.mjs';

const root = resolve(import.meta.dirname, '..');
const probe = join(root, 'bench/first_draw.js');
const programs = {
  host: process.env.BENCH_HOST ?? join(root, 'build/host-test/zintaro-math'),
  bare: join(root, 'build/bench/bare_window'),
};
const pairs = Number(process.argv[2] ?? 10);

async function startOnce(name) {
  const { home, env } = freshHomeEnv('zintaro-bench-', probe);
  const started = process.hrtime.bigint();
  const child = spawn(programs[name], [], { env, stdio: ['ignore', 'pipe', 'ignore'] });
  const exited = new Promise((done) => child.once('exit', done));
  const drawn = await new Promise((done, fail) => {
    const timer = setTimeout(() => fail(new Error(`${name}: no first draw within 30 s`)), 30_000);
    createInterface({ input: child.stdout }).on('line', (line) => {
      const match = /^first-drawn (\d+) (.*)$/.exec(line);
      if (match) {
        clearTimeout(timer);
        done({ at: BigInt(match[1]) * 1000n, page: JSON.parse(match[2]) });
      }
    });
    child.once('exit', () => fail(new Error(`${name} ended before drawing`)));
  });
  const tree = processTree(child.pid);
  const memory = tree.map((pid) => ({ command: commandOf(pid), pss: pssKiB(pid) }));
  child.kill();
  await exited;
  for (const pid of tree.slice(1)) {
    try {
      process.kill(pid);
    } catch {
      // Already gone with its parent.
    }
  }
  rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  const ms = Number(drawn.at - started) / 1e6;
  const { response, ready, content, fonts, pictures, frame, drawn: shown, broken } = drawn.page;
  if (broken.length) throw new Error(`${name}: pictures that did not decode: ${broken.join(', ')}`);
  // Where the time went: start-up until the page's navigation began, then the page itself.
  const phases = {
    'until navigation': ms - shown,
    'start page answered': response,
    'scripts run (DOM ready)': ready - response,
    'root filled': content - ready,
    'fonts loaded': fonts - content,
    'pictures decoded': pictures - fonts,
    'first frame': frame - pictures,
    'second frame': shown - frame,
  };
  return { ms, phases, memory };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const totalMiB = (memory) => memory.reduce((sum, p) => sum + p.pss, 0) / 1024;
const fixed = (value, digits = 0) => value.toFixed(digits).padStart(9);

// One pair first, not counted, so both programs start from the same warm file cache.
await startOnce('host');
await startOnce('bare');

const rows = [];
for (let i = 0; i < pairs; i++) {
  // Alternate which goes first so neither profits from the other's leftovers.
  const order = i % 2 ? ['bare', 'host'] : ['host', 'bare'];
  const pair = {};
  for (const name of order) pair[name] = await startOnce(name);
  rows.push(pair);
}

console.log('run   host ms   bare ms     ratio  host MiB  bare MiB   (first drawn screen; PSS)');
rows.forEach(({ host, bare }, i) =>
  console.log(
    `${String(i + 1).padStart(3)}${fixed(host.ms)}${fixed(bare.ms)}${fixed(host.ms / bare.ms, 2)}` +
      `${fixed(totalMiB(host.memory))}${fixed(totalMiB(bare.memory))}`,
  ),
);
const ratio = median(rows.map(({ host, bare }) => host.ms / bare.ms));
console.log(
  `med${fixed(median(rows.map((r) => r.host.ms)))}${fixed(median(rows.map((r) => r.bare.ms)))}` +
    `${fixed(ratio, 2)}${fixed(median(rows.map((r) => totalMiB(r.host.memory))))}` +
    `${fixed(median(rows.map((r) => totalMiB(r.bare.memory))))}`,
);
for (const name of ['host', 'bare']) {
  const byCommand = {};
  for (const row of rows) {
    for (const { command, pss } of row[name].memory) (byCommand[command] ??= []).push(pss / 1024);
  }
  const parts = Object.entries(byCommand).map(([command, mib]) => `${command} ${median(mib).toFixed(0)}`);
  console.log(`${name} processes, median MiB: ${parts.join(', ')}`);
}
for (const name of ['host', 'bare']) {
  const phases = Object.keys(rows[0][name].phases).map(
    (phase) => `${phase} ${median(rows.map((row) => row[name].phases[phase])).toFixed(0)}`,
  );
  console.log(`${name} phases, median ms: ${phases.join(', ')}`);
}
console.log(`median start-up ratio ${ratio.toFixed(2)} (target <= 1.2)`);
