import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vitest/config';

const here = fileURLToPath(new URL('.', import.meta.url));
const rootPackage = JSON.parse(readFileSync(new URL('../package.json', import.meta.url), 'utf8'));

export default defineConfig({
  root: here,
  // Pictures, tones, fonts and global.css are produced by the assets build into build/public.
  publicDir: `${here}../build/public`,
  plugins: [react()],
  define: {
    __APP_VERSION__: JSON.stringify(rootPackage.version),
  },
  // The worksheet worker is one module inlined in the application's script, so pdfkit inside it
  // knows its own address and never asks for a chunk beside it.
  worker: { format: 'es', rolldownOptions: { output: { codeSplitting: false } } },
  build: {
    outDir: `${here}../build/site`,
    emptyOutDir: true,
    assetsDir: 'assets',
    // The host serves one application script; keep everything in it.
    cssCodeSplit: false,
    rollupOptions: { output: { inlineDynamicImports: true } },
    chunkSizeWarningLimit: 8000,
  },
  test: {
    environment: 'jsdom',
    globals: true,
    setupFiles: [`${here}test/setup.ts`],
    include: ['**/*.test.{ts,tsx}'],
    exclude: ['node_modules/**'],
  },
});
