// The start-up update against the test centre: it offers 1.0.6 as a package signed with this
// file's key; the program fetches it, puts the package's program in place of its own file and
// starts it. The "new version" is a small script that writes down that it ran, where from and with
// which arguments: cheap, and the proof needed here is that the relaunch starts the new file.
import { execFileSync } from 'node:child_process';
import { copyFile, mkdtemp, readFile, rm, stat, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, inject, it } from 'vitest';
import { publishRelease } from '../../server/src/updates';
import { EXECUTABLE, type HostRun, launchHost, makeProfile, type Profile } from './hostRun';
import { testNetwork } from './testNetwork';

const display = inject('display');

async function until<T>(what: string, value: () => Promise<T | undefined>, timeoutMs = 30_000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const found = await value();
    if (found !== undefined) return found;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((wake) => setTimeout(wake, 100));
  }
}

describe('the update at start', () => {
  let work: string;
  let profile: Profile;
  let key: string;
  const runs: HostRun[] = [];
  const ranLog = () => join(work, 'new-version-ran.txt');
  const newProgram = () =>
    `#!/bin/sh\nprintf '1.0.6 ran as %s with %s arguments\\n' "$0" "$#" >> '${ranLog()}'\n`;
  const minisign = (...args: string[]) =>
    execFileSync('minisign', args, { cwd: work, stdio: 'pipe' });

  /** Offers the package signed with the secret key `signer`. */
  async function publishSignedBy(signer: string) {
    minisign('-S', '-s', signer, '-m', 'package.zip', '-t', 'zintaro-math 1.0.6');
    const { dataDir } = await testNetwork();
    publishRelease(dataDir, {
      version: '1.0.6',
      platform: 'linux-x86_64',
      packageFile: join(work, 'package.zip'),
      signatureFile: join(work, 'package.zip.minisig'),
      notes: 'Faster worksheets',
    });
  }

  /** Starts a fresh copy of the test build, in a folder of its own that the update may write. */
  async function startCopy() {
    const folder = await mkdtemp(join(work, 'installed-'));
    const program = join(folder, 'zintaro-math');
    await copyFile(EXECUTABLE, program);
    const run = await launchHost(profile, display, [], {
      executable: program,
      updatePublicKey: key,
    });
    runs.push(run);
    return { run, program };
  }

  const downloads = async () =>
    (await testNetwork()).centre.lines
      .filter((line) => line.startsWith('GET /downloads/'))
      .map((line) => line.split(' ').slice(0, 4).join(' '));

  beforeAll(async () => {
    work = await mkdtemp(join(tmpdir(), 'zintaro-update-'));
    profile = await makeProfile();
    minisign('-G', '-W', '-p', 'key.pub', '-s', 'key.sec');
    minisign('-G', '-W', '-p', 'other.pub', '-s', 'other.sec');
    key = (await readFile(join(work, 'key.pub'))).toString('base64');
    await writeFile(join(work, 'zintaro-math'), newProgram(), { mode: 0o755 });
    execFileSync('python3', ['-m', 'zipfile', '-c', 'package.zip', 'zintaro-math'], { cwd: work });
  });
  afterAll(async () => {
    for (const run of runs) await run.stop();
    await profile?.remove();
    await rm(work, { recursive: true, force: true });
  });

  it('never puts in place or runs a package signed with another key', async () => {
    await publishSignedBy('other.sec');
    const { run, program } = await startCopy();

    await until('the package download', async () =>
      (await downloads()).includes('GET /downloads/stable/1.0.6/linux-x86_64.zip - 200')
        ? true
        : undefined,
    );
    // The signature is checked as soon as the download ends; give it ample time to go wrong.
    await new Promise((wake) => setTimeout(wake, 1_000));
    expect(run.stderr()).not.toMatch(/failed/);
    // Buffers compared by equals(): a deep comparison of megabytes takes seconds.
    expect((await readFile(program)).equals(await readFile(EXECUTABLE))).toBe(true);
    expect(await readFile(ranLog(), 'utf8').catch(() => 'nothing ran')).toBe('nothing ran');
    await run.driver.close();
    expect(await run.exit).toEqual({ code: 0, signal: null });
  });

  it('puts the offered version in place of the program and starts it', async () => {
    await publishSignedBy('key.sec');
    const { run, program } = await startCopy();

    expect(await run.exit).toEqual({ code: 0, signal: null });
    expect(
      await until('the new version', () => readFile(ranLog(), 'utf8').catch(() => undefined)),
    ).toBe(`1.0.6 ran as ${program} with 0 arguments\n`);
    expect(await readFile(program, 'utf8')).toBe(newProgram());
    expect((await stat(program)).mode & 0o777).toBe(0o755);
    expect((await downloads()).slice(-2)).toEqual([
      'GET /downloads/stable/update-manifest.json - 200',
      'GET /downloads/stable/1.0.6/linux-x86_64.zip - 200',
    ]);
  });
});
