// One script, injected as it is into the application's page: an IIFE with every import inside.
// Built with the application's Vite (npm exec -w app), so a plain object: 'vite' is not importable
// from here. The application's own build steps come from its folder, which can import it.
import { fileURLToPath } from 'node:url';
import { packedWorker } from '../../app/buildPlugins.ts';

const here = fileURLToPath(new URL('.', import.meta.url));

export default {
  logLevel: 'error',
  // A library build keeps these; the application's build replaces them. pdfkit asks for its own
  // address when loaded (only PDF/A would fetch from it); a script has none, so the page's stands in.
  define: { 'process.env.NODE_ENV': JSON.stringify('production'), 'import.meta.url': 'location.href' },
  plugins: [packedWorker()],
  build: {
    outDir: `${here}../../build/bench/worksheet_pdf`,
    emptyOutDir: true,
    minify: true,
    chunkSizeWarningLimit: 8000,
    lib: { entry: `${here}page.ts`, formats: ['iife'], name: 'worksheetBench', fileName: () => 'page.js' },
  },
};
