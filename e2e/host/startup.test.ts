import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { readdir, readFile } from 'node:fs/promises';
import { basename, extname, join, resolve } from 'node:path';
import { describe, expect, inject, it } from 'vitest';
import { By } from 'selenium-webdriver';
import mn from '../../app/i18n/catalogues/mn-mn.json';
import {
  accepts,
  appDrawn,
  buttonTexts,
  drawnProgramForTheBlock,
  EXECUTABLE,
  freePort,
  makeProfile,
  ORIGIN,
  SHIPPED_EXECUTABLE,
} from './hostRun';
import { takeEscapes } from './testNetwork';

const display = inject('display');
const SITE = resolve(import.meta.dirname, '../../build/site');
const sha256 = (bytes: Buffer) => createHash('sha256').update(bytes).digest('hex');

/** Files anywhere under `folder` whose names begin with `stem`. */
async function filesUnder(folder: string, stem: string): Promise<string[]> {
  const entries = await readdir(folder, { recursive: true, withFileTypes: true });
  return entries.filter((e) => e.isFile() && e.name.startsWith(stem)).map((e) => e.name);
}

function onDisplay(command: string, ...args: string[]) {
  return execFileSync(command, args, { env: { ...process.env, DISPLAY: display } }).toString();
}

describe('the started program', () => {
  const program = drawnProgramForTheBlock(display);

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

    expect(await program.run.driver.getCurrentUrl()).toBe(`${ORIGIN}/`);
    expect(await buttonTexts(program.run.driver)).toContain(mn.student);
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
    const [status, contentType, allowedOrigin, digest] = await program.run.driver.executeAsyncScript<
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

  it("serves every script of the application as JavaScript, its screens' pieces and the worksheet worker too", async () => {
    const scripts = (await readdir(join(SITE, 'assets'))).filter((name) => name.endsWith('.js'));
    expect(scripts.some((name) => name.startsWith('renderWorker-'))).toBe(true);
    const served = await program.run.driver.executeAsyncScript<[string, string, string][]>(
      `const done = arguments[arguments.length - 1];
       Promise.all(arguments[0].map(async (name) => {
         const reply = await fetch('/assets/' + name);
         const sum = new Uint8Array(await crypto.subtle.digest('SHA-256', await reply.arrayBuffer()));
         return [name, reply.headers.get('content-type'), Array.from(sum, (b) => b.toString(16).padStart(2, '0')).join('')];
       })).then(done);`,
      scripts,
    );
    const expected = await Promise.all(
      scripts.map(async (name) => [name, 'text/javascript', sha256(await readFile(join(SITE, 'assets', name)))]),
    );
    expect(served).toEqual(expected);
  });

  it('answers its own host name only', async () => {
    const outcomes = await program.run.driver.executeAsyncScript<string[]>(
      `const done = arguments[arguments.length - 1];
       const picture = (src) => new Promise((settle) => {
         const image = new Image();
         image.onload = () => settle('loaded');
         image.onerror = () => settle('failed');
         image.src = src;
       });
       Promise.all([
         fetch('zintaro://evil.localhost/index.html').then((r) => String(r.status), () => 'failed'),
         picture('zintaro://evil.localhost/images/logo.png'),
         picture('/images/logo.png'),
       ]).then(done);`,
    );
    expect(outcomes).toEqual(['failed', 'failed', 'loaded']);
  });

  it.each(['/fonts/Rubik-Regular.ttf', '/tones/beep.mp3'])(
    'stays on the application and saves nothing when %s is opened as a page',
    async (path) => {
      await program.run.driver.get(`${ORIGIN}/`);
      await appDrawn(program.run.driver);
      await program.run.driver.executeScript('location.href = arguments[0]', path);
      // Nothing to wait for when all goes well: give a navigation or a download time to show.
      await new Promise((wake) => setTimeout(wake, 2_000));
      expect(await program.run.driver.getCurrentUrl()).toBe(`${ORIGIN}/`);
      expect(await buttonTexts(program.run.driver)).toContain(mn.student);
      expect(await filesUnder(program.profile.home, basename(path, extname(path)))).toEqual([]);
    },
  );

  it('refuses the download a link asks for', async () => {
    await program.run.driver.executeScript(`
      const link = Object.assign(document.createElement('a'), {
        id: 'download-link', href: '/fonts/Rubik-Bold.ttf', download: 'font.ttf' });
      link.textContent = 'download';
      document.body.prepend(link);`);
    await program.run.driver.findElement(By.id('download-link')).click();
    await program.run.driver.wait(
      async () => program.run.stderr().includes(`Refused a download of ${ORIGIN}/fonts/Rubik-Bold.ttf`),
      10_000,
    );
    expect(await filesUnder(program.profile.home, 'font')).toEqual([]);
    expect(await program.run.driver.getCurrentUrl()).toBe(`${ORIGIN}/`);
  });

  it('lets the page start sound before any click', async () => {
    const state = await program.run.driver.executeAsyncScript<string>(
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
    await program.run.driver.get(`${ORIGIN}/programs`);
    await appDrawn(program.run.driver);
    expect(await program.run.driver.getTitle()).toBe('ZinTaro Math');
    expect(program.run.stderr()).toContain('Asset `programs` not found; fallback to programs.html');
  });

  it('stays on its origin and opens outside addresses only in the system browser', async () => {
    await program.run.driver.get(`${ORIGIN}/`);
    await appDrawn(program.run.driver);
    // Pages open windows from a click; without one WebKit blocks window.open() by itself.
    await program.run.driver.executeScript(`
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
    await program.run.driver.executeScript("location.href = 'https://example.org/away'");
    await program.run.driver.findElement(By.id('outside-link')).click();
    await program.run.driver.findElement(By.id('opener')).click();

    await program.run.driver.wait(async () => (await program.profile.openedInBrowser()).length >= 2, 10_000);
    expect((await program.profile.openedInBrowser()).sort()).toEqual([
      'https://example.org/from-link',
      'https://example.org/from-window-open',
    ]);
    expect(await program.run.driver.getCurrentUrl()).toBe(`${ORIGIN}/`);
    expect(await program.run.driver.getAllWindowHandles()).toHaveLength(1);
    // Not even a connection ahead of the navigation (WebKit's link preconnect is off): the view
    // asked the test network for nothing outside.
    expect(takeEscapes()).toEqual([]);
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

describe('the shipped build', () => {
  it('reads no test switch: WebDriver cannot attach and no script is injected', async () => {
    const profile = await makeProfile();
    const inspectorPort = await freePort();
    let output = '';
    const host = spawn(SHIPPED_EXECUTABLE, [], {
      env: {
        ...process.env,
        ...profile.env,
        DISPLAY: display,
        ZINTARO_AUTOMATION: '1',
        WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspectorPort}`,
        ZINTARO_FIRST_DRAW_PROBE: resolve(import.meta.dirname, '../../bench/first_draw.js'),
      },
      stdio: ['ignore', 'pipe', 'ignore'],
    });
    host.stdout!.on('data', (chunk: Buffer) => (output += chunk.toString()));
    const exit = new Promise((ended) => host.once('exit', ended));
    try {
      const windows = ['search', '--sync', '--onlyvisible', '--name', '^ZinTaro Math$'];
      execFileSync('xdotool', windows, { env: { ...process.env, DISPLAY: display }, timeout: 20_000 });
      // The test build draws its first screen within a second of its window showing.
      await new Promise((wake) => setTimeout(wake, 3_000));
      expect(await accepts(inspectorPort)).toBe(false);
      expect(output).not.toContain('first-drawn');
    } finally {
      host.kill();
      await exit;
      await profile.remove();
    }
  });
});
