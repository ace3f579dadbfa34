// One classic script, put inline into the React floor page: react and react-dom and the few lines
// of page.js. Built with the application's Vite (npm exec -w app), as the application's own script.
import { fileURLToPath } from 'node:url';

const here = fileURLToPath(new URL('.', import.meta.url));

export default {
  logLevel: 'error',
  define: { 'process.env.NODE_ENV': JSON.stringify('production') },
  build: {
    outDir: `${here}../../build/bench/react_floor`,
    emptyOutDir: true,
    minify: true,
    lib: { entry: `${here}page.js`, formats: ['iife'], name: 'reactFloor', fileName: () => 'page.js' },
    rolldownOptions: { output: { charset: 'ascii' } },
  },
};
