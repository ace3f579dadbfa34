import { execFileSync, spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { afterAll, beforeAll, describe, expect, inject, it } from 'vitest';
import { By } from 'selenium-webdriver';
import mn from '../../app/i18n/catalogues/mn-mn.json';
import {
  EXECUTABLE,
  ORIGIN,
  appDrawn,
  buttonTexts,
  type HostRun,
  launchHost,
  makeProfile,
  type Profile,
} from './hostRun';

const display = inject('display');
const SITE = resolve(import.meta.dirname, '../../build/site');
const sha256 = (bytes: Buffer) => createHash('sha256').update(bytes).digest('hex');

function onDisplay(command: string, ...args: string[]) {
  return execFileSync(command, args, { env: { ...process.env, DISPLAY: display } }).toString();
}

describe('the started program', () => {
  let profile: Profile;
  let run: HostRun;

  beforeAll(async () => {
    profile = await makeProfile();
    run = await launchHost(profile, display);
    await appDrawn(run.driver);
  });
  afterAll(async () => {
    await run?.stop();
    await profile?.remove();
  });

  it('opens one centred 1024x720 window titled "ZinTaro Math" on the mode chooser', async () => {
    const windows = onDisplay('xdotool', 'search', '--onlyvisible', '--name', '^ZinTaro Math$')
      .trim()
      .split('\n');
    expect(windows).toHaveLength(1);
    const [window] = windows;
    const [width, height] = onDisplay('xdotool', 'getdisplaygeometry').trim().split(' ');
    const geometry = onDisplay('xdotool', 'getwindowgeometry', window);
    expect(geometry).toContain('Geometry: 1024x720');
    expect(geometry).toContain(`Position: ${(+width - 1024) / 2},${(+height - 720) / 2}`);
    expect(onDisplay('xprop', '-id', window, '_NET_WM_ICON')).toContain('Icon (32 x 32)');

    expect(await run.driver.getCurrentUrl()).toBe(`${ORIGIN}/`);
    expect(await buttonTexts(run.driver)).toContain(mn.student);
  });

  it.each([
    ['/css/global.css', 'css/global.css', 'text/css'],
    ['/images/logo.png', 'images/logo.png', 'image/png'],
    ['/fonts/Rubik-Regular.ttf', 'fonts/Rubik-Regular.ttf', 'font/ttf'],
    ['/tones/beep.mp3', 'tones/beep.mp3', 'audio/mpeg'],
    ['/images/missing.png', 'index.html', 'text/html'],
    ['/index.html?fresh=1#top', 'index.html', 'text/html'],
  ])('answers %s with the bytes of %s as %s, allowing its own origin', async (path, file, type) => {
    // The digest also shows the origin is a secure context: crypto.subtle exists only there.
    const [status, contentType, allowedOrigin, digest] = await run.driver.executeAsyncScript<
      [number, string, string, string]
    >(
      `const done = arguments[arguments.length - 1];
       fetch(arguments[0]).then(async (r) => {
         const sum = new Uint8Array(await crypto.subtle.digest('SHA-256', await r.arrayBuffer()));
         const hex = Array.from(sum, (b) => b.toString(16).padStart(2, '0')).join('');
         const header = (name) => r.headers.get(name);
         done([r.status, header('content-type'), header('access-control-allow-origin'), hex]);
       });`,
      path,
    );
    expect([status, contentType, allowedOrigin]).toEqual([200, type, ORIGIN]);
    expect(digest).toBe(sha256(await readFile(join(SITE, file))));
  });

  it('lets the page start sound before any click', async () => {
    const state = await run.driver.executeAsyncScript<string>(
      `const done = arguments[arguments.length - 1];
       const audio = new AudioContext();
       const tone = audio.createBufferSource();
       tone.buffer = audio.createBuffer(1, 4410, 44100);
       tone.connect(audio.destination);
       tone.start();
       setTimeout(() => done(audio.state), 500);`,
    );
    expect(state).toBe('running');
  });

  it('shows the application again when "/programs" is loaded afresh', async () => {
    await run.driver.get(`${ORIGIN}/programs`);
    await appDrawn(run.driver);
    expect(await run.driver.getTitle()).toBe('ZinTaro Math');
    expect(run.stderr()).toContain('Asset `programs` not found; fallback to programs.html');
  });

  it('stays on its origin and opens outside addresses only in the system browser', async () => {
    await run.driver.get(`${ORIGIN}/`);
    await appDrawn(run.driver);
    // Pages open windows from a click; without one WebKit blocks window.open() by itself.
    await run.driver.executeScript(`
      const link = Object.assign(document.createElement('a'), {
        id: 'outside-link', href: 'https://example.org/from-link', target: '_blank' });
      const opener = Object.assign(document.createElement('button'), { id: 'opener' });
      link.textContent = opener.textContent = 'outside';
      opener.onclick = () => {
        window.open('https://example.org/from-window-open');
        window.open('file:///etc/passwd');
      };
      document.body.prepend(link, opener);`);
    // Refused first: had the page left, the clicks below would find nothing.
    await run.driver.executeScript("location.href = 'https://example.org/away'");
    await run.driver.findElement(By.id('outside-link')).click();
    await run.driver.findElement(By.id('opener')).click();

    await run.driver.wait(async () => (await profile.openedInBrowser()).length >= 2, 10_000);
    expect((await profile.openedInBrowser()).sort()).toEqual([
      'https://example.org/from-link',
      'https://example.org/from-window-open',
    ]);
    expect(await run.driver.getCurrentUrl()).toBe(`${ORIGIN}/`);
    expect(await run.driver.getAllWindowHandles()).toHaveLength(1);
  });
});

describe('a start without a display', () => {
  it('fails with a message on standard error and a non-zero exit code', async () => {
    const profile = await makeProfile();
    const started = spawnSync(EXECUTABLE, [], {
      env: { ...process.env, ...profile.env, DISPLAY: '', WAYLAND_DISPLAY: '' },
      timeout: 20_000,
    });
    await profile.remove();
    expect(started.status).not.toBe(0);
    expect(started.stderr.toString()).toMatch(/^ZinTaro Math failed to run: /m);
  });
});
