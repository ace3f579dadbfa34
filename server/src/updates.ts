// The update channel the program asks at start: one published release at a time, kept in the data
// folder's `updates/` as `release.json` and one package with its minisign signature per platform.
import { copyFileSync, existsSync, mkdirSync, readFileSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

export const UPDATE_MANIFEST_PATH = '/downloads/stable/update-manifest.json';
const PACKAGE_PATH = /^\/downloads\/stable\/([0-9A-Za-z.+-]{1,64})\/([a-z0-9_]{1,32}-[a-z0-9_]{1,32})\.zip$/;
const VERSION = /^v*\d+\.\d+\.\d+(?:[-+][0-9A-Za-z.+-]*)?$/;
const PLATFORM = /^[a-z0-9_]{1,32}-[a-z0-9_]{1,32}$/;

export interface Release {
  version: string;
  notes: string;
  /** RFC 3339. */
  pub_date: string;
  platforms: string[];
}

export interface Publication {
  version: string;
  /** "linux-x86_64", "windows-x86_64". */
  platform: string;
  /** The ZIP package and its `.minisig` file as `minisign -S` writes them. */
  packageFile: string;
  signatureFile: string;
  notes?: string;
  pubDate?: Date;
}

export class PublishError extends Error {}

const updatesDir = (dataDir: string) => join(dataDir, 'updates');
const packageFile = (dataDir: string, platform: string) => join(updatesDir(dataDir), `${platform}.zip`);

/** Makes `publication` the release the manifest offers; an older release goes. */
export function publishRelease(dataDir: string, publication: Publication): Release {
  const { version, platform } = publication;
  if (!VERSION.test(version)) throw new PublishError(`"${version}" is not a version like 1.0.6`);
  if (!PLATFORM.test(platform)) throw new PublishError(`"${platform}" is not a platform like linux-x86_64`);
  const signature = readFileSync(publication.signatureFile, 'utf8');
  if (!signature.startsWith('untrusted comment:')) {
    throw new PublishError(`${publication.signatureFile} is not a minisign signature file`);
  }
  const previous = readRelease(dataDir);
  const release: Release = {
    version,
    notes: publication.notes ?? previous?.notes ?? '',
    pub_date: (publication.pubDate ?? new Date()).toISOString(),
    // Another platform's package of the same version stays offered.
    platforms: [...new Set([...(previous?.version === version ? previous.platforms : []), platform])],
  };
  if (previous && previous.version !== version) unpublishRelease(dataDir);
  mkdirSync(updatesDir(dataDir), { recursive: true });
  copyFileSync(publication.packageFile, packageFile(dataDir, platform));
  writeFileSync(`${packageFile(dataDir, platform)}.minisig`, signature);
  const staged = join(updatesDir(dataDir), 'release.json.tmp');
  writeFileSync(staged, JSON.stringify(release, null, 2));
  renameSync(staged, join(updatesDir(dataDir), 'release.json'));
  return release;
}

export function unpublishRelease(dataDir: string): void {
  rmSync(updatesDir(dataDir), { recursive: true, force: true });
}

export function readRelease(dataDir: string): Release | null {
  const file = join(updatesDir(dataDir), 'release.json');
  return existsSync(file) ? (JSON.parse(readFileSync(file, 'utf8')) as Release) : null;
}

export interface UpdateReply {
  status: number;
  headers?: Record<string, string>;
  body: string | Buffer;
}

/**
 * Answers the manifest and package paths, or null for any other path. No release: 204. Package
 * addresses are built from the address the manifest was asked at (`origin`).
 */
export function answerUpdateRequest(dataDir: string, path: string, origin: string): UpdateReply | null {
  if (path === UPDATE_MANIFEST_PATH) {
    const release = readRelease(dataDir);
    if (!release) return { status: 204, body: '' };
    const platforms = Object.fromEntries(
      release.platforms.map((platform) => [
        platform,
        {
          url: `${origin}/downloads/stable/${release.version}/${platform}.zip`,
          signature: readFileSync(`${packageFile(dataDir, platform)}.minisig`).toString('base64'),
        },
      ]),
    );
    return {
      status: 200,
      headers: { 'content-type': 'application/json; charset=utf-8' },
      body: JSON.stringify({ version: release.version, notes: release.notes, pub_date: release.pub_date, platforms }),
    };
  }
  const wanted = PACKAGE_PATH.exec(path);
  if (!wanted) return null;
  const release = readRelease(dataDir);
  if (!release || release.version !== wanted[1] || !release.platforms.includes(wanted[2])) {
    return { status: 404, headers: { 'content-type': 'text/plain' }, body: 'no such package' };
  }
  return {
    status: 200,
    headers: { 'content-type': 'application/zip' },
    body: readFileSync(packageFile(dataDir, wanted[2])),
  };
}
