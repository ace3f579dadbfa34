import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vitest/config';

// The built executable driven through WebKitWebDriver; one host at a time on two cores.
export default defineConfig({
  test: {
    root: fileURLToPath(new URL('.', import.meta.url)),
    include: ['**/*.test.ts'],
    globalSetup: ['./display.ts'],
    setupFiles: ['./setup.ts'],
    fileParallelism: false,
    testTimeout: 60_000,
    hookTimeout: 60_000,
  },
});
