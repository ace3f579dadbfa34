import { type ChildProcess, spawn } from 'node:child_process';
import type { TestProject } from 'vitest/node';

declare module 'vitest' {
  export interface ProvidedContext {
    display: string;
  }
}

let xvfb: ChildProcess | undefined;

/** Uses the caller's display, or starts Xvfb on a free one when there is none. */
export async function setup(project: TestProject) {
  if (process.env.DISPLAY) {
    project.provide('display', process.env.DISPLAY);
    return;
  }
  // -displayfd makes Xvfb pick a free display and write its number to fd 3.
  const server = spawn(
    'Xvfb',
    ['-displayfd', '3', '-screen', '0', '1280x800x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] },
  );
  xvfb = server;
  const display = await new Promise<string>((resolve, reject) => {
    let text = '';
    server.stdio[3]!.on('data', (chunk: Buffer) => {
      text += chunk.toString();
      if (text.includes('\n')) resolve(`:${text.trim()}`);
    });
    server.on('exit', (code) => reject(new Error(`Xvfb ended with code ${code}`)));
  });
  project.provide('display', display);
}

export function teardown() {
  xvfb?.kill();
}
