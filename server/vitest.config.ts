import { defineConfig } from 'vitest/config';

export default defineConfig({
  test: {
    include: ['test/**/*.test.ts'],
    environment: 'node',
    // scrypt keeps a test busy for a moment; a loaded machine should not fail it on time.
    testTimeout: 15_000,
  },
});
