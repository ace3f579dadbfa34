import { execFile, spawn } from 'node:child_process';
import { copyFile, mkdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { By } from 'selenium-webdriver';
import { afterAll, afterEach, beforeAll, describe, expect, inject, it } from 'vitest';
import mn from '../../app/i18n/catalogues/mn-mn.json';
import { demoGraduate } from '../../server/src/demoData';
import { fallbackToken } from '../shared/centreServer';
import { desktopOf } from './desktop';
import { appDrawn, EXECUTABLE, type HostRun, launchHost, makeProfile, ORIGIN, type Profile } from './hostRun';
import { testNetwork } from './testNetwork';

const display = inject('display');
const { xdotool } = desktopOf(display);

/** A fresh refresh token of the demo graduate, as the centre's web sign-in page would hand over. */
async function graduateRefreshToken(): Promise<string> {
  const { centre } = await testNetwork();
  const response = await fetch(`${centre.url}/graduate/api`, {
    method: 'POST',
    headers: { 'content-type': 'application/json', authorization: `Bearer2 ${fallbackToken()}` },
    body: JSON.stringify({
      query: `mutation ($input: UserLoginInput2!) {
        userLoginV2(input: $input) { status userData { refreshToken } }
      }`,
      variables: { input: { params: { username: demoGraduate.email, password: demoGraduate.password } } },
    }),
  });
  const reply = (await response.json()) as { data?: { userLoginV2: { userData: { refreshToken: string } | null } } };
  const token = reply.data?.userLoginV2.userData?.refreshToken;
  if (!token) throw new Error(`the demo graduate could not sign in: ${JSON.stringify(reply)}`);
  return token;
}

async function signInLink(fullName: string): Promise<{ link: string; refreshToken: string }> {
  const refreshToken = await graduateRefreshToken();
  const { id, email, userNo } = demoGraduate;
  const query = new URLSearchParams({ id, fullName, email, userNo, avatar: '', refreshToken });
  return { link: `com.zintaro.math://?${query}`, refreshToken };
}

const ourWindows = () => {
  try {
    return xdotool('search', '--onlyvisible', '--name', '^ZinTaro Math$').split('\n');
  } catch {
    return []; // xdotool fails when nothing matches
  }
};

async function chooseGraduateMode(run: HostRun) {
  await appDrawn(run.driver);
  const graduate = By.xpath(`//button[normalize-space()="${mn.graduated}"]`);
  await run.driver.findElement(graduate).click();
  await run.driver.wait(async () => (await run.driver.getCurrentUrl()) === `${ORIGIN}/graduated/login`, 10_000);
}

/** Waits until the window shows the programs with the graduate of the link signed in. */
async function graduateShownOnPrograms(run: HostRun, fullName: string, linkToken: string) {
  await run.driver.wait(async () => (await run.driver.getCurrentUrl()) === `${ORIGIN}/programs`, 20_000);
  // The header's badge shows the first word of the name.
  const badge = By.xpath(`//header//*[normalize-space()="${fullName.split(' ')[0]}"]`);
  await run.driver.wait(async () => (await run.driver.findElements(badge)).length === 1, 10_000, 'no badge of the graduate');
  // The centre renewed the link's refresh token: the sign-in was completed there.
  await run.driver.wait(async () => {
    const stored = await run.driver.executeScript<string | null>('return localStorage.getItem("refreshToken")');
    return stored !== null && stored !== '' && stored !== linkToken;
  }, 15_000, 'the refresh token of the link was not renewed');
}

describe('a link opened while the program runs', () => {
  let profile: Profile;
  let run: HostRun;
  let program: string;

  beforeAll(async () => {
    profile = await makeProfile();
    // Where a user may keep it: a folder whose name has spaces.
    program = join(profile.home, 'Zin Taro Math', 'zintaro-math');
    await mkdir(join(profile.home, 'Zin Taro Math'));
    await copyFile(EXECUTABLE, program);
    run = await launchHost(profile, display, [], { executable: program });
    await chooseGraduateMode(run);
  });
  afterAll(async () => {
    await run?.stop();
    await profile?.remove();
  });

  it('registered this program, at its path with spaces, as the handler of the links', async () => {
    const entry = await readFile(join(profile.env.XDG_DATA_HOME!, 'applications/com.zintaro.math.desktop'), 'utf8');
    expect(entry).toContain(`\nExec="${program}" %u\n`);
    expect(entry).toContain('\nMimeType=x-scheme-handler/com.zintaro.math;\n');
    const mimeapps = await readFile(join(profile.env.XDG_CONFIG_HOME!, 'mimeapps.list'), 'utf8');
    // The stand-in browser stays the default of the web addresses.
    expect(mimeapps).toBe(
      '[Default Applications]\nx-scheme-handler/http=stand-in-browser.desktop\n' +
        'x-scheme-handler/https=stand-in-browser.desktop\n' +
        'x-scheme-handler/com.zintaro.math=com.zintaro.math.desktop\n',
    );
  });

  it('signs the graduate of the link in, in the window that runs; no second window opens', async () => {
    const { link, refreshToken } = await signInLink(demoGraduate.fullName);
    // As the browser does: the desktop starts the registered program with the link.
    await promisify(execFile)('gio', ['open', link], {
      env: { ...process.env, ...profile.env, DISPLAY: display },
      timeout: 15_000,
    });

    await graduateShownOnPrograms(run, demoGraduate.fullName, refreshToken);
    expect(await run.driver.getAllWindowHandles()).toHaveLength(1);
    expect(ourWindows()).toHaveLength(1);
    // The link's length is written, never the link with its token.
    expect(run.stderr()).toContain(`Hand-over received: ${Buffer.byteLength(link)} bytes`);
    expect(run.stderr()).not.toContain(refreshToken);
  });

  it('a second start without a link ends with 0 without a window, and the first stays as it was', async () => {
    const second = spawn(program, [], { env: { ...process.env, ...profile.env, DISPLAY: display }, stdio: 'ignore' });
    const code = await new Promise((ended) => second.once('exit', ended));
    expect(code).toBe(0);
    await run.driver.wait(async () => run.stderr().includes('Hand-over received: 0 bytes'), 5_000);
    await new Promise((settle) => setTimeout(settle, 500));
    expect(await run.driver.getCurrentUrl()).toBe(`${ORIGIN}/programs`);
    expect(ourWindows()).toHaveLength(1);
  });
});

describe('a link given to the program as it starts', () => {
  let profile: Profile;
  const runs: HostRun[] = [];
  beforeAll(async () => {
    profile = await makeProfile();
  });
  afterEach(async () => {
    for (const run of runs.splice(0)) await run.stop();
  });
  afterAll(async () => {
    await profile?.remove();
  });

  it('is held until the application listens, then signs the graduate in', async () => {
    const chooser = await launchHost(profile, display);
    runs.push(chooser);
    await chooseGraduateMode(chooser);
    await chooser.driver.close();
    expect(await chooser.exit).toEqual({ code: 0, signal: null });

    const fullName = `Холбоос ${demoGraduate.fullName}`; // a first word only the link has
    const { link, refreshToken } = await signInLink(fullName);
    const run = await launchHost(profile, display, [link]);
    runs.push(run);
    await graduateShownOnPrograms(run, fullName, refreshToken);
    expect(run.stderr()).not.toContain(refreshToken);
  });
});
