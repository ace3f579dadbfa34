// The stand-in centre server as the end-to-end tests run it: its own process on a free port with
// test levers on, over a data folder the caller owns.
import { spawn, type ChildProcess } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

/** Where the default build of the app sends its GraphQL requests. */
export const APP_CENTRE_ORIGIN = 'http://127.0.0.1:4000';

export const repoRoot = fileURLToPath(new URL('../../', import.meta.url));

export interface CentreServer {
  process: ChildProcess;
  /** http://127.0.0.1:<port> */
  url: string;
  /** Every line the server wrote so far; the array grows as it writes. */
  lines: string[];
}

export async function startCentreServer(dataDir: string): Promise<CentreServer> {
  const child = spawn(process.execPath, ['--import', 'tsx', 'server/src/main.ts'], {
    cwd: repoRoot,
    env: {
      ...process.env,
      ZINTARO_SERVER_PORT: '0',
      ZINTARO_SERVER_DATA: dataDir,
      ZINTARO_SERVER_TEST_CONTROL: '1',
    },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const lines: string[] = [];
  const url = await new Promise<string>((resolve, reject) => {
    const collect = (chunk: Buffer) => {
      for (const line of chunk.toString('utf8').split('\n').filter(Boolean)) {
        lines.push(line);
        const ready = /^listening on (http:\/\/127\.0\.0\.1:\d+)$/.exec(line);
        if (ready) resolve(ready[1]);
      }
    };
    child.stdout!.on('data', collect);
    child.stderr!.on('data', collect);
    child.once('exit', (code) => reject(new Error(`centre server ended (${code}) before listening:\n${lines.join('\n')}`)));
  });
  return { process: child, url, lines };
}

export async function stopCentreServer(child: ChildProcess): Promise<void> {
  if (child.exitCode !== null) return;
  const ended = new Promise((resolve) => child.once('exit', resolve));
  child.kill('SIGTERM');
  await ended;
}

/** The token the app sends while nobody is signed in; the server reads the same build setting. */
export function fallbackToken(): string {
  const token = /^VITE_FALLBACK_TOKEN=(.*)$/m.exec(readFileSync(join(repoRoot, 'app/.env'), 'utf8'))?.[1]?.trim();
  if (!token) throw new Error('app/.env has no VITE_FALLBACK_TOKEN');
  return token;
}
