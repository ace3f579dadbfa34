// Builds the bench page's script (page.ts, from the product's modules) with the app's own Vite.
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const root = resolve(import.meta.dirname, '../..');
export const out = join(root, 'build/bench/flasher');

/** Writes build/bench/flasher/page/page.js, which defines window.runFlash(speed, count). */
export async function buildPage() {
  const vite = pathToFileURL(createRequire(join(root, 'app/package.json')).resolve('vite')).href;
  const { build } = await import(vite);
  await build({
    configFile: false,
    logLevel: 'warn',
    root: import.meta.dirname,
    build: {
      outDir: join(out, 'page'),
      emptyOutDir: true,
      minify: false,
      lib: {
        entry: join(import.meta.dirname, 'page.ts'),
        formats: ['iife'],
        name: 'flashBench',
        fileName: () => 'page.js',
      },
    },
  });
  return join(out, 'page/page.js');
}
