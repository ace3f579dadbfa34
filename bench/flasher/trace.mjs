// The number flasher's frame trace in headless Chromium: 100 numbers at 0.1 s and at 1 s, how many
// were drawn on the frame the schedule names and how many were lost.
//   node bench/flasher/trace.mjs [count=100] [speeds=0.1,1]
import { mkdirSync, readFileSync, writeFileSync, existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { extname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { analyse } from './analyse.mjs';

const root = resolve(import.meta.dirname, '../..');
// The app's own Vite bundles the bench page, from the product's modules.
const { build } = await import(pathToFileURL(createRequire(join(root, 'app/package.json')).resolve('vite')).href);
const out = join(root, 'build/bench/flasher');
const fonts = join(root, 'build/public/fonts');
const count = Number(process.argv[2] ?? 100);
const speeds = (process.argv[3] ?? '0.1,1').split(',').map(Number);

if (!existsSync(join(fonts, 'Rubik-Regular.ttf'))) {
  console.error('bench/flasher: build/public/fonts is missing; run "make app" first');
  process.exit(1);
}

await build({
  configFile: false,
  logLevel: 'warn',
  root: import.meta.dirname,
  build: {
    outDir: out,
    emptyOutDir: true,
    minify: false,
    lib: { entry: join(import.meta.dirname, 'page.ts'), formats: ['iife'], name: 'flashBench', fileName: () => 'page.js' },
  },
});

const page_html = `<!doctype html>
<style>
  @font-face { font-family: "Rubik"; font-weight: 400; src: url("/fonts/Rubik-Regular.ttf") format("truetype"); }
  html, body { margin: 0; height: 100%; background: #F5EFED; }
  canvas { display: block; width: 1030px; height: 670px; margin: 25px auto; }
</style>
<canvas></canvas>
<script src="/page.js"></script>`;

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: [
    '--no-sandbox',
    '--disable-gpu',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
  ],
});
const traces = [];
try {
  const page = await browser.newPage({ viewport: { width: 1080, height: 720 } });
  await page.route('http://bench.invalid/**', (route) => {
    const path = new URL(route.request().url()).pathname;
    if (path === '/') return route.fulfill({ contentType: 'text/html', body: page_html });
    if (path === '/page.js') return route.fulfill({ contentType: 'text/javascript', body: readFileSync(join(out, 'page.js')) });
    if (path.startsWith('/fonts/') && extname(path) === '.ttf') {
      return route.fulfill({ contentType: 'font/ttf', body: readFileSync(join(fonts, path.slice('/fonts/'.length))) });
    }
    return route.fulfill({ status: 404 });
  });
  await page.goto('http://bench.invalid/');
  for (const speed of speeds) {
    const trace = await page.evaluate(([s, n]) => window.runFlash(s, n), [speed, count]);
    traces.push(trace);
  }
} finally {
  await browser.close();
}

const results = traces.map(analyse);
mkdirSync(out, { recursive: true });
writeFileSync(join(out, 'traces.json'), JSON.stringify(traces));
writeFileSync(join(out, 'result.json'), JSON.stringify(results, null, 2));
console.log('flasher frame trace (headless Chromium)');
console.log('speed  numbers  on named frame  off frame  lost  frames  frame ms  skipped frames  longest gap ms  longest draw ms');
for (const r of results) {
  console.log(
    [
      `${r.speed} s`.padEnd(6),
      String(r.count).padStart(7),
      String(r.onFrame).padStart(15),
      String(r.offFrame).padStart(10),
      String(r.lost).padStart(5),
      String(r.frames).padStart(7),
      r.frameMs.toFixed(2).padStart(9),
      String(r.skippedFrames).padStart(15),
      r.longestIntervalMs.toFixed(1).padStart(15),
      r.longestDrawMs.toFixed(2).padStart(16),
    ].join(' '),
  );
  console.log(`  off frame or lost with no skipped display frame near it: ${r.unexplainedMisses}`);
  for (const miss of r.misses) {
    const cause = miss.skippedFrameNear ? 'the browser skipped a display frame there' : 'no skipped frame there';
    console.log(`  number ${miss.index}: named frame ${miss.named}, drawn ${miss.drawn ?? 'never'} (${cause})`);
  }
}
console.log(`details: ${join(out, 'result.json')}`);
