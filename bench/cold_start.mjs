// Cold start to the first drawn screen (its fonts loaded, its pictures decoded, then painted) and
// proportional memory at that moment (the host's once its application has also started, since the
// screen it draws first may be its start page's drawing): the host against a bare WebKitGTK window
// made with the same web view settings, in turns, each start with a fresh home folder. Two more
// show where the floor is: the bare window showing the host's own first screen as a static page (its
// markup and style rules as the host drew them, the same fonts, pictures and start page head, no
// script), and the same page with React putting that markup in (react and react-dom and nothing
// else).
// The host is the test build (make host-test), the one that takes the probe from the environment.
//   node bench/cold_start.mjs [rounds=10]   (BENCH_HOST=<executable> measures another test build;
//   BENCH_BEFORE=<executable> adds an earlier test build to every round, to measure a change in pairs
//   (bench/build_at <commit> makes one), and BENCH_BEFORE_SITE=<its built site> shows its first
//   script beside the present one's; BENCH_HOST_SITE names the measured build's site)
import { spawn } from 'node:child_process';
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { commandOf, endStart, freshHomeEnv, processTree, pssKiB } from './processes.mjs';

const root = resolve(import.meta.dirname, '..');
const probe = join(root, 'bench/first_draw.js');
const site = join(root, 'build/site');
const floorPage = join(root, 'build/bench/floor.html');
const reactPage = join(root, 'build/bench/react-floor.html');
const reactScript = join(root, 'build/bench/react_floor/page.js');
const bare = join(root, 'build/bench/bare_window');
// BENCH_PAIR_ONLY=1 leaves the floors out: the host, the earlier build and the bare window only.
const floors = !process.env.BENCH_PAIR_ONLY;
const programs = {
  host: { command: process.env.BENCH_HOST ?? join(root, 'build/host-test/zintaro-math'), application: true },
  ...(process.env.BENCH_BEFORE ? { before: { command: process.env.BENCH_BEFORE, application: true } } : {}),
  bare: { command: bare },
  ...(floors
    ? {
        floor: { command: bare, env: { BARE_START_PAGE: floorPage, BARE_SITE_DIR: site } },
        react: { command: bare, env: { BARE_START_PAGE: reactPage, BARE_SITE_DIR: site } },
      }
    : {}),
};
const names = Object.keys(programs);
const rounds = Number(process.argv[2] ?? 10);

// The start page without its scripts (the start script is what asks for the application's) and the
// drawn screen put in its place; and the same page with the screen in a template, which React alone
// puts into the root.
function writeFloorPages({ root: markup, css }) {
  const start = readFileSync(join(site, 'index.html'), 'utf8')
    .replace('</head>', () => `<style>${css}</style></head>`)
    .replace(/<script\b[^>]*>[\s\S]*?<\/script>/g, '');
  const emptyRoot = /<div id="root"><\/div>/;
  if (!emptyRoot.test(start)) throw new Error('floor: the start page has no empty root');
  writeFileSync(floorPage, start.replace(emptyRoot, () => markup));
  const script = readFileSync(reactScript, 'utf8');
  if (/<\/script/i.test(script)) throw new Error('floor: the React script cannot be put inline');
  const inner = markup.replace(/^<div id="root">/, '').replace(/<\/div>$/, '');
  const react = `<template id="first-screen">${inner}</template><div id="root"></div><script>${script}</script>`;
  writeFileSync(reactPage, start.replace(emptyRoot, () => react));
}

// keepScreen: also wait for the drawn screen itself and make the floor pages of it. The host is
// also waited for until its application has started (its own screen in place of the start page's
// drawing), so its memory is that of the running application.
async function startOnce(name, { keepScreen = false } = {}) {
  const { home, env } = freshHomeEnv('zintaro-bench-', probe);
  const { command, env: own = {}, application: startsApplication = false } = programs[name];
  const started = process.hrtime.bigint();
  const child = spawn(command, [], { env: { ...env, ...own }, stdio: ['ignore', 'pipe', 'ignore'] });
  const exited = new Promise((done) => child.once('exit', done));
  const drawn = await new Promise((done, fail) => {
    const timer = setTimeout(() => fail(new Error(`${name}: no first draw within 30 s`)), 30_000);
    let first = null;
    let screenKept = !keepScreen;
    let application = startsApplication ? null : undefined;
    createInterface({ input: child.stdout }).on('line', (line) => {
      const match = /^first-drawn (\d+) (.*)$/.exec(line);
      if (!match) return;
      const message = JSON.parse(match[2]);
      const at = BigInt(match[1]) * 1000n;
      if (message.screen) {
        if (keepScreen) writeFloorPages(message.screen);
        screenKept = true;
      } else if ('started' in message) {
        application = at;
      } else {
        first = { at, page: message };
      }
      if (first && screenKept && application !== null) {
        clearTimeout(timer);
        done({ ...first, application });
      }
    });
    child.once('exit', () => fail(new Error(`${name} ended before drawing`)));
  });
  const tree = processTree(child.pid);
  const memory = tree.map((pid) => ({ command: commandOf(pid), pss: pssKiB(pid) }));
  await endStart(child, exited, home, tree);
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
  const applicationMs = drawn.application === undefined ? undefined : Number(drawn.application - started) / 1e6;
  return { ms, phases, memory, applicationMs };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const totalMiB = (memory) => memory.reduce((sum, p) => sum + p.pss, 0) / 1024;
const fixed = (value, digits = 0) => value.toFixed(digits).padStart(9);

// One round first, not counted, so all start from the same warm file cache; the host's first start
// also gives the floors their pages.
await startOnce('host', { keepScreen: true });
for (const name of names.slice(1)) await startOnce(name);

const rows = [];
for (let i = 0; i < rounds; i++) {
  // Each program goes first in turn, so none profits from the others' leftovers.
  const order = names.map((_, k) => names[(i + k) % names.length]);
  const round = {};
  for (const name of order) round[name] = await startOnce(name);
  rows.push(round);
}

// Every round as measured, for a closer look than the medians below.
writeFileSync(join(root, 'build/bench/cold_start.json'), JSON.stringify(rows));

const ratioOf = (name) => median(rows.map((row) => row[name].ms / row.bare.ms));
const medianOf = (name, measure) => median(rows.map((row) => measure(row[name])));
const others = names.filter((name) => name !== 'bare');
console.log(
  '(first drawn screen: ms since start; ratio to the bare window; PSS of all processes in MiB, the ' +
    "host's once its application has started)",
);
console.log(
  `run${names.map((name) => `${name} ms`.padStart(9)).join('')}` +
    `${others.map((name) => `${name} x`.padStart(9)).join('')}` +
    `${names.map((name) => `${name} MiB`.padStart(10)).join('')}`,
);
const line = (label, ms, mib) =>
  `${label}${names.map((name) => fixed(ms(name))).join('')}` +
  `${others.map((name) => fixed(ms(name) / ms('bare'), 2)).join('')}` +
  `${names.map((name) => ` ${fixed(mib(name))}`).join('')}`;
rows.forEach((row, i) =>
  console.log(line(String(i + 1).padStart(3), (name) => row[name].ms, (name) => totalMiB(row[name].memory))),
);
console.log(
  line('med', (name) => medianOf(name, (run) => run.ms), (name) => medianOf(name, (run) => totalMiB(run.memory))),
);
for (const name of names) {
  const byCommand = {};
  for (const row of rows) {
    for (const { command, pss } of row[name].memory) (byCommand[command] ??= []).push(pss / 1024);
  }
  const parts = Object.entries(byCommand).map(([command, mib]) => `${command} ${median(mib).toFixed(0)}`);
  console.log(`${name} processes, median MiB: ${parts.join(', ')}`);
}
for (const name of names) {
  const phases = Object.keys(rows[0][name].phases).map(
    (phase) => `${phase} ${median(rows.map((row) => row[name].phases[phase])).toFixed(0)}`,
  );
  console.log(`${name} phases, median ms: ${phases.join(', ')}`);
}
for (const name of names.filter((name) => programs[name].application)) {
  console.log(
    `${name} application started (its own first screen in place of the start page's drawing): median ` +
      `${medianOf(name, (run) => run.applicationMs).toFixed(0)} ms since start, ` +
      `${medianOf(name, (run) => run.applicationMs - run.ms).toFixed(0)} ms after the drawing was on the display`,
  );
}

// Ratios of one round's pair: the program against the bare window started in the same round.
const startedRatio = (name) => median(rows.map((row) => row[name].applicationMs / row.bare.ms));
const memoryRatio = (name) => median(rows.map((row) => totalMiB(row[name].memory) / totalMiB(row.bare.memory)));
const verdict = (value, target) => `${value.toFixed(2).padStart(8)}  ${value <= target ? 'yes' : 'NO'}`;
console.log(`\n${'target (medians of the rounds\' ratios to the bare window)'.padEnd(72)}measured  met`);
console.log(`${'first screen drawn, host / bare window, <= 1.2'.padEnd(72)}${verdict(ratioOf('host'), 1.2)}`);
console.log(
  `${"application started (answers presses), host / bare window's first drawn, <= 1.2".padEnd(72)}` +
    verdict(startedRatio('host'), 1.2),
);
console.log(`${'memory of all processes then, host / bare window, <= 1.1'.padEnd(72)}${verdict(memoryRatio('host'), 1.1)}`);
if (programs.before) {
  console.log(
    `  the earlier build (BENCH_BEFORE): drawn ${ratioOf('before').toFixed(2)}, started ` +
      `${startedRatio('before').toFixed(2)}, memory ${memoryRatio('before').toFixed(2)}; in pairs with it, host / ` +
      `earlier: started ${median(rows.map((row) => row.host.applicationMs / row.before.applicationMs)).toFixed(2)}, ` +
      `memory ${median(rows.map((row) => totalMiB(row.host.memory) / totalMiB(row.before.memory))).toFixed(2)}`,
  );
}
if (floors) {
  console.log(
    `  the floors: the same screen as a static page with no script, drawn ${ratioOf('floor').toFixed(2)}, memory ` +
      `${memoryRatio('floor').toFixed(2)}; put in by React alone, drawn ${ratioOf('react').toFixed(2)}, memory ` +
      `${memoryRatio('react').toFixed(2)}`,
  );
}

// The script the first screen waits for (the one the start page runs) against the others, read as
// screens open.
function scriptsOf(siteDir) {
  const first = /\/assets\/index-[\w-]+\.js/.exec(readFileSync(join(siteDir, 'index.html'), 'utf8'))?.[0];
  if (!first) throw new Error(`${siteDir}: the start page names no application script`);
  const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
  const sizeOf = (name) => {
    const bytes = readFileSync(join(siteDir, 'assets', name));
    return { raw: bytes.length, gzip: gzipSync(bytes).length };
  };
  const own = sizeOf(first.slice('/assets/'.length));
  const others = readdirSync(join(siteDir, 'assets')).filter((name) => name.endsWith('.js') && `/assets/${name}` !== first);
  const rest = others.reduce((sum, name) => sum + statSync(join(siteDir, 'assets', name)).size, 0);
  return `${kib(own.raw)} (${kib(own.gzip)} gzip), ${others.length} more scripts read as screens open: ${kib(rest)}`;
}
console.log(
  `\nthe first screen's own script (as small as it can be): ${scriptsOf(process.env.BENCH_HOST_SITE ?? site)}`,
);
if (process.env.BENCH_BEFORE_SITE) console.log(`  the earlier build's: ${scriptsOf(process.env.BENCH_BEFORE_SITE)}`);
console.log(`load average ${readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ')}`);
