// The number flasher's frame trace in headless Chromium: 100 numbers at 0.1 s and at 1 s, how many
// were drawn on the frame the schedule names and how many were lost.
//   node bench/flasher/trace.mjs [count=100] [speeds=0.1,1]
import { existsSync, readFileSync } from 'node:fs';
import { extname, join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { buildPage } from './bundle.mjs';
import { report } from './report.mjs';

const root = resolve(import.meta.dirname, '../..');
const fonts = join(root, 'build/public/fonts');
const count = Number(process.argv[2] ?? 100);
const speeds = (process.argv[3] ?? '0.1,1').split(',').map(Number);

if (!existsSync(join(fonts, 'Rubik-Regular.ttf'))) {
  console.error('bench/flasher: build/public/fonts is missing; run "make app" first');
  process.exit(1);
}

const script = await buildPage();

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
    if (path === '/page.js') return route.fulfill({ contentType: 'text/javascript', body: readFileSync(script) });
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

report('headless Chromium', 'chromium', traces);
