import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { publishRelease, PublishError, readRelease, unpublishRelease } from '../src/updates.js';
import { startTestCentre, type TestCentre } from './support/testCentre.js';

const MANIFEST = '/downloads/stable/update-manifest.json';
interface Manifest {
  version: string;
  platforms: Record<string, { url: string; signature: string }>;
}

let centre: TestCentre;
let work: string;
const signature = 'untrusted comment: signature from minisign secret key\nRWQ...\ntrusted comment: t\nabc\n';
const packageBytes = Buffer.from([0x50, 0x4b, 0x03, 0x04, 0x00, 0xff, 0x10]);

beforeAll(async () => {
  centre = await startTestCentre();
  work = mkdtempSync(join(tmpdir(), 'zintaro-release-'));
  writeFileSync(join(work, 'package.zip'), packageBytes);
  writeFileSync(join(work, 'package.zip.minisig'), signature);
});
afterAll(async () => {
  await centre.close();
  rmSync(work, { recursive: true, force: true });
});

const publish = (version: string, platform = 'linux-x86_64', notes?: string) =>
  publishRelease(centre.dataDir, {
    version,
    platform,
    packageFile: join(work, 'package.zip'),
    signatureFile: join(work, 'package.zip.minisig'),
    notes,
    pubDate: new Date(Date.UTC(2026, 11, 1, 10, 0, 0)),
  });

describe('the update channel', () => {
  test('answers 204 while nothing is published', async () => {
    unpublishRelease(centre.dataDir);
    const answer = await fetch(`${centre.url}${MANIFEST}`);
    expect(answer.status).toBe(204);
    expect(await answer.text()).toBe('');
  });

  test('offers the published release with a package per platform, signed as published', async () => {
    publish('1.0.6', 'windows-x86_64', 'Faster worksheets');
    publish('1.0.6', 'linux-x86_64');
    const manifest = (await (await fetch(`${centre.url}${MANIFEST}?current_version=1.0.5`)).json()) as Manifest;
    expect(manifest).toEqual({
      version: '1.0.6',
      notes: 'Faster worksheets',
      pub_date: '2026-12-01T10:00:00.000Z',
      platforms: Object.fromEntries(
        ['windows-x86_64', 'linux-x86_64'].map((platform) => [
          platform,
          {
            url: `${centre.url}/downloads/stable/1.0.6/${platform}.zip`,
            signature: Buffer.from(signature).toString('base64'),
          },
        ]),
      ),
    });

    const download = await fetch(manifest.platforms['linux-x86_64'].url);
    expect(download.status).toBe(200);
    expect(Buffer.from(await download.arrayBuffer())).toEqual(packageBytes);
  });

  test('a newer release replaces the old one, whose packages are gone', async () => {
    publish('1.0.6', 'windows-x86_64');
    publish('1.0.7');
    const manifest = (await (await fetch(`${centre.url}${MANIFEST}`)).json()) as Manifest;
    expect(manifest.version).toBe('1.0.7');
    expect(Object.keys(manifest.platforms)).toEqual(['linux-x86_64']);
    for (const path of ['1.0.6/windows-x86_64.zip', '1.0.7/windows-x86_64.zip', '1.0.7/../release.json']) {
      expect((await fetch(`${centre.url}/downloads/stable/${path}`)).status).toBe(404);
    }
  });

  test.each([
    { version: 'latest', platform: 'linux-x86_64', message: /not a version/ },
    { version: '1.0.6', platform: '../etc', message: /not a platform/ },
  ])('refuses to publish $version for $platform', ({ version, platform, message }) => {
    expect(() => publish(version, platform)).toThrow(PublishError);
    expect(() => publish(version, platform)).toThrow(message);
  });

  test('the command line publishes into the data folder and takes it back', () => {
    const dataDir = mkdtempSync(join(tmpdir(), 'zintaro-centre-cli-'));
    const cli = (...args: string[]) =>
      execFileSync(process.execPath, ['--import', 'tsx', 'src/cli.ts', ...args], {
        env: { ...process.env, ZINTARO_SERVER_DATA: dataDir, ZINTARO_FALLBACK_TOKEN: 'guestpupil' },
        encoding: 'utf8',
      });
    try {
      expect(cli('publish', '1.0.6', 'linux-x86_64', join(work, 'package.zip'), join(work, 'package.zip.minisig'))).toMatch(
        /^published 1\.0\.6 for linux-x86_64/,
      );
      expect(readRelease(dataDir)).toMatchObject({ version: '1.0.6', platforms: ['linux-x86_64'] });
      expect(cli('unpublish')).toMatch(/^no update offered/);
      expect(readRelease(dataDir)).toBeNull();
    } finally {
      rmSync(dataDir, { recursive: true, force: true });
    }
  });
});
