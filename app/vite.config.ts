import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vitest/config';
import { parsedGraphqlDocuments, startScreen } from './buildPlugins.ts';

const here = fileURLToPath(new URL('.', import.meta.url));
const rootPackage = JSON.parse(readFileSync(new URL('../package.json', import.meta.url), 'utf8'));

export default defineConfig({
  root: here,
  // Pictures, tones, fonts and global.css are produced by the assets build into build/public.
  publicDir: `${here}../build/public`,
  plugins: [react(), parsedGraphqlDocuments(), startScreen()],
  define: {
    __APP_VERSION__: JSON.stringify(rootPackage.version),
  },
  build: {
    outDir: `${here}../build/site`,
    emptyOutDir: true,
    assetsDir: 'assets',
    // Scripts are written in ASCII only (other characters escaped): the web view then keeps their
    // text one byte a character.
    cssCodeSplit: false,
    rollupOptions: { output: { charset: 'ascii' } },
    chunkSizeWarningLimit: 8000,
  },
  // The worksheet worker: one module script of its own (see worksheets/pdf/startRenderWorker.ts).
  worker: { format: 'es', rolldownOptions: { output: { charset: 'ascii', codeSplitting: false } } },
  test: {
    environment: 'jsdom',
    globals: true,
    setupFiles: [`${here}test/setup.ts`],
    include: ['**/*.test.{ts,tsx}'],
    exclude: ['node_modules/**'],
  },
});
