import { defineConfig } from '@playwright/test';

// A port of this run's own, so several runs on one machine do not meet; workers inherit it.
process.env.E2E_APP_PORT ??= String(20000 + (process.pid % 20000));
const port = Number(process.env.E2E_APP_PORT);

// The built application, served over HTTP as a browser would see it, driven in Debian's Chromium.
export default defineConfig({
  testDir: '.',
  timeout: 30_000,
  fullyParallel: false,
  workers: 1,
  retries: 0,
  reporter: [['list']],
  use: {
    baseURL: `http://127.0.0.1:${port}`,
    viewport: { width: 1024, height: 720 },
    launchOptions: {
      executablePath: '/usr/bin/chromium',
      args: [
        '--no-sandbox',
        '--disable-gpu',
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--autoplay-policy=no-user-gesture-required',
      ],
    },
  },
  webServer: {
    command: `node ${new URL('./serve-site.mjs', import.meta.url).pathname} ${port}`,
    url: `http://127.0.0.1:${port}/`,
    reuseExistingServer: false,
    timeout: 20_000,
  },
});
