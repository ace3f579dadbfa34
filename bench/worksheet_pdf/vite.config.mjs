// One script, injected as it is into the application's page: an IIFE with every import inside, the
// worksheet worker's code too (inline, started from a Blob), since the page serves no file of this
// build. Built with the application's Vite (npm exec -w app), so a plain object: 'vite' is not
// importable from here.
import { fileURLToPath } from 'node:url';

const here = fileURLToPath(new URL('.', import.meta.url));

/** The application's worker imports (`./x?worker`) made inline ones (`./x?worker&inline`). */
const inlineWorkers = {
  name: 'inline-workers',
  enforce: 'pre',
  resolveId(source, importer) {
    return source.endsWith('?worker') ? this.resolve(`${source}&inline`, importer, { skipSelf: true }) : null;
  },
};

export default {
  logLevel: 'error',
  // A library build keeps these; the application's build replaces them. pdfkit asks for its own
  // address when loaded (only PDF/A would fetch from it); a script has none, so the page's stands in.
  define: { 'process.env.NODE_ENV': JSON.stringify('production'), 'import.meta.url': 'location.href' },
  plugins: [inlineWorkers],
  worker: { format: 'es', rolldownOptions: { output: { codeSplitting: false } } },
  build: {
    outDir: `${here}../../build/bench/worksheet_pdf`,
    emptyOutDir: true,
    minify: true,
    chunkSizeWarningLimit: 8000,
    lib: { entry: `${here}page.ts`, formats: ['iife'], name: 'worksheetBench', fileName: () => 'page.js' },
  },
};
