import { execFileSync, spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdir, readFile, readdir, readlink, realpath, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { afterEach, describe, expect, inject, it } from 'vitest';
import type { WebDriver } from 'selenium-webdriver';
import {
  appDrawn,
  drawnProgramForTheBlock,
  EXECUTABLE,
  type HostRun,
  launchHost,
  makeProfile,
  type Profile,
} from './hostRun';
import { desktopOf, withDownloadFolder } from './desktop';

const display = inject('display');
const { xdotool, answerSaveDialog } = desktopOf(display);

type Outcome = { result: unknown } | { error: string };

/**
 * Sends one command from the page as app/host does (two one-shot page functions under random
 * names) and leaves its outcome in window.__outcomes[name].
 */
async function startCommand(driver: WebDriver, name: string, module: string, message: object) {
  await driver.executeScript(
    `const [name, module, message] = arguments;
     const outcomes = (window.__outcomes ??= {});
     const draw = () => crypto.getRandomValues(new Uint32Array(1))[0];
     const [callback, error] = [draw(), draw()];
     const settle = (outcome) => {
       delete window['_' + callback];
       delete window['_' + error];
       outcomes[name] = outcome;
     };
     window['_' + callback] = (result) => settle({ result });
     window['_' + error] = (text) => settle({ error: text });
     window.__ZINTARO__.invoke({ cmd: 'invoke', callback, error, module, message });`,
    name,
    module,
    message,
  );
}

async function outcomeOf(driver: WebDriver, name: string): Promise<Outcome> {
  const read = () =>
    driver.executeScript<Outcome | null>('return window.__outcomes?.[arguments[0]] ?? null', name);
  await driver.wait(async () => (await read()) !== null, 15_000, `no answer to ${name}`);
  return (await read())!;
}

let commandsSent = 0;
async function command(driver: WebDriver, module: string, message: object): Promise<Outcome> {
  const name = `command ${++commandsSent}`;
  await startCommand(driver, name, module, message);
  return outcomeOf(driver, name);
}

const PDF_BYTES = Buffer.from('%PDF-1.7\n\x00\xff binary tail\n', 'latin1');
const saveDialog = {
  cmd: 'saveDialog',
  options: { defaultPath: 'exam.pdf', filters: [{ name: 'exam', extensions: ['pdf'] }] },
};

describe('the bridge in the real host', () => {
  let downloads: string;
  const program = drawnProgramForTheBlock(display, async (profile) => {
    downloads = await withDownloadFolder(profile);
  });

  it('saves through the real dialog: exam.pdf proposed in the downloads, on disk', async () => {
    await startCommand(program.run.driver, 'proposed', 'Dialog', saveDialog);
    answerSaveDialog({ key: 'Return' });
    const chosen = join(downloads, 'exam.pdf');
    expect(await outcomeOf(program.run.driver, 'proposed')).toEqual({ result: chosen });

    const written = await command(program.run.driver, 'Fs', {
      cmd: 'writeFile',
      path: chosen,
      contents: PDF_BYTES.toString('base64'),
    });
    expect(written).toEqual({ result: null });
    expect(await readFile(chosen)).toEqual(PDF_BYTES);
  });

  it('writes to a path typed into the dialog; a list of byte values writes the same', async () => {
    const folder = join(program.profile.home, 'class 3');
    await mkdir(folder);
    const typed = join(folder, 'answers.pdf');
    await startCommand(program.run.driver, 'typed', 'Dialog', saveDialog);
    answerSaveDialog({ type: typed, key: 'Return' });
    expect(await outcomeOf(program.run.driver, 'typed')).toEqual({ result: typed });

    const written = await command(program.run.driver, 'Fs', {
      cmd: 'writeFile',
      path: typed,
      contents: [...PDF_BYTES],
    });
    expect(written).toEqual({ result: null });
    expect(await readFile(typed)).toEqual(PDF_BYTES);
    expect(await readdir(folder)).toEqual(['answers.pdf']);
  });

  it('answers null when the dialog is cancelled', async () => {
    await startCommand(program.run.driver, 'cancelled', 'Dialog', saveDialog);
    answerSaveDialog({ key: 'Escape' });
    expect(await outcomeOf(program.run.driver, 'cancelled')).toEqual({ result: null });
  });

  it('refuses to write a path no dialog returned, and one that steps up', async () => {
    const elsewhere = join(downloads, 'other.pdf');
    expect(
      await command(program.run.driver, 'Fs', { cmd: 'writeFile', path: elsewhere, contents: 'JVBERg==' }),
    ).toEqual({ error: `path not allowed on the configured scope: ${elsewhere}` });
    expect(
      await command(program.run.driver, 'Fs', {
        cmd: 'writeFile',
        path: `${downloads}/../Downloads/exam.pdf`,
        contents: 'JVBERg==',
      }),
    ).toEqual({ error: 'cannot traverse directory, rewrite the path without the use of `../`' });
    expect(existsSync(elsewhere)).toBe(false);
  });

  it('walks listeners last added first, and an unlistened one hears nothing more', async () => {
    const heard = await program.run.driver.executeAsyncScript<unknown>(
      `const done = arguments[arguments.length - 1];
       const heard = [];
       const call = (message) => new Promise((resolve, reject) => {
         const draw = () => crypto.getRandomValues(new Uint32Array(1))[0];
         const [callback, error] = [draw(), draw()];
         window['_' + callback] = resolve;
         window['_' + error] = reject;
         window.__ZINTARO__.invoke({ cmd: 'invoke', callback, error, module: 'Event', message });
       });
       window._1001 = (event) => heard.push(['first', event.id, event.payload]);
       window._1002 = (event) => heard.push(['second', event.id, event.payload]);
       (async () => {
         const listen = (handler) =>
           call({ cmd: 'listen', event: 'ping', windowLabel: null, handler });
         const first = await listen(1001);
         const second = await listen(1002);
         await call({ cmd: 'emit', event: 'ping', payload: 1 });
         await call({ cmd: 'unlisten', event: 'ping', eventId: second });
         await call({ cmd: 'emit', event: 'ping', payload: 2 });
         const refused = await call({ cmd: 'emit', event: 'ping pong' }).catch((text) => text);
         done({ first, second, heard, refused });
       })();`,
    );
    const { first, second } = heard as { first: number; second: number };
    expect(heard).toEqual({
      first,
      second,
      heard: [
        ['second', second, 1],
        ['first', first, 1],
        ['first', first, 2],
      ],
      refused: 'Event name must include only alphanumeric characters, `-`, `/`, `:` and `_`.',
    });
  });

  it('asks for attention with the urgency hint until the window is in front again', async () => {
    const env = { ...process.env, DISPLAY: display };
    const [main] = xdotool('search', '--onlyvisible', '--name', '^ZinTaro Math$').split('\n');
    const urgent = () =>
      execFileSync('xprop', ['-id', main, 'WM_HINTS'], { env }).toString().includes('urgency');
    const attention = (payload: object | null) =>
      command(program.run.driver, 'Window', {
        cmd: 'manage',
        data: { label: 'main', cmd: { type: 'requestUserAttention', payload } },
      });

    xdotool('windowfocus', '--sync', main);
    expect(await attention({ type: 'Critical' })).toEqual({ result: null });
    expect(urgent()).toBe(false);

    const other = spawn('xmessage', ['-name', 'other window', 'in front'], { env });
    try {
      const [front] = xdotool('search', '--sync', '--onlyvisible', '--name', '^other window$')
        .split('\n');
      xdotool('windowfocus', '--sync', front);
      await expect.poll(() => attention({ type: 'Critical' }).then(urgent)).toBe(true);
      await attention(null);
      expect(urgent()).toBe(false);
      await attention({ type: 'Informational' });
      expect(urgent()).toBe(true);

      xdotool('windowfocus', '--sync', main);
      await expect.poll(urgent).toBe(false);
    } finally {
      other.kill();
    }
  });

  it('keeps the key from page scripts that replace the built-ins the bridge uses', async () => {
    const outcome = await program.run.driver.executeAsyncScript<{ seen: string[]; answered: unknown }>(
      `const done = arguments[arguments.length - 1];
       const seen = [];
       const note = (value) => { try { seen.push(String(value)); } catch {} };
       const handler = window.webkit.messageHandlers.zintaro;
       const originals = [];
       const wrap = (owner, name) => {
         const original = owner[name];
         originals.push([owner, name, original]);
         owner[name] = function (...args) {
           note(this); args.forEach(note);
           const result = Reflect.apply(original, this, args);
           note(result);
           return result;
         };
       };
       wrap(JSON, 'stringify');
       wrap(String.prototype, 'slice');
       wrap(String.prototype, 'concat');
       wrap(String.prototype, 'charCodeAt');
       wrap(RegExp.prototype, 'exec');
       wrap(Object.getPrototypeOf(handler), 'postMessage');
       wrap(Reflect, 'apply');
       handler.postMessage = (text) => note(text);
       Object.defineProperty(Object.prototype, 'toJSON', {
         configurable: true,
         get() { note(Object.values(this).filter((v) => typeof v === 'string').join(' ')); },
       });
       const restore = () => {
         delete Object.prototype.toJSON;
         delete handler.postMessage;
         for (const [owner, name, original] of originals.reverse()) owner[name] = original;
       };
       const draw = () => crypto.getRandomValues(new Uint32Array(1))[0];
       const [callback, error] = [draw(), draw()];
       window['_' + callback] = (result) => { restore(); done({ seen, answered: result }); };
       window['_' + error] = (text) => { restore(); done({ seen, answered: 'error: ' + text }); };
       try {
         window.__ZINTARO__.invoke({ cmd: 'invoke', callback, error, module: 'Event',
                                     message: { cmd: 'emit', event: 'ping', payload: 'p' } });
       } catch (thrown) { restore(); done({ seen, answered: 'threw: ' + thrown.message }); }`,
    );
    expect(outcome.answered).toBeNull();
    expect(outcome.seen.length).toBeGreaterThan(0);
    expect(outcome.seen.filter((text) => /[0-9a-f]{64}/.test(text))).toEqual([]);
  });

  it('settles every command: text the host cannot read is refused in the page at once', async () => {
    const outcomes = await program.run.driver.executeAsyncScript<Record<string, string>>(
      `const done = arguments[arguments.length - 1];
       const send = (payload) => new Promise((resolve) => {
         const draw = () => crypto.getRandomValues(new Uint32Array(1))[0];
         const [callback, error] = [draw(), draw()];
         window['_' + callback] = (result) => resolve('answered ' + JSON.stringify(result));
         window['_' + error] = (text) => resolve('error ' + text);
         try {
           window.__ZINTARO__.invoke({ cmd: 'invoke', callback, error, module: 'Event',
                                       message: { cmd: 'emit', event: 'ping', payload } });
         } catch (thrown) { resolve('refused ' + thrown.message); }
       });
       (async () => done({
         lone: await send('a\\ud800b'),
         loneLow: await send('\\udc00'),
         paired: await send('\\ud83d\\ude00'),
         escapedText: await send('\\\\ud800'),
         overLimit: await send('x'.repeat(64 * 1024 * 1024)),
       }))();`,
    );
    expect(outcomes).toEqual({
      lone: 'refused a command holds text that is not valid Unicode (a lone surrogate)',
      loneLow: 'refused a command holds text that is not valid Unicode (a lone surrogate)',
      paired: 'answered null',
      escapedText: 'answered null',
      overLimit: `refused a command is over the host's limit of ${64 * 1024 * 1024} bytes`,
    });
  });

  it('gives the key to the top frame only and drops a message without it', async () => {
    const inFrame = await program.run.driver.executeAsyncScript<unknown>(
      `const done = arguments[arguments.length - 1];
       const frame = document.createElement('iframe');
       frame.srcdoc = '<p>frame</p>';
       frame.onload = () => { done(typeof frame.contentWindow.__ZINTARO__); frame.remove(); };
       document.body.append(frame);`,
    );
    expect(inFrame).toBe('undefined');
    expect(await program.run.driver.executeScript('return String(window.__ZINTARO__.invoke)')).not.toMatch(
      /[0-9a-f]{64}/,
    );

    await program.run.driver.executeScript(
      `window._2001 = () => { window.__keyless = 'answered'; };
       window._2002 = window._2001;
       const relaunch = { cmd: 'relaunch' };
       window.webkit.messageHandlers.zintaro.postMessage(JSON.stringify(
         { cmd: 'invoke', callback: 2001, error: 2002, module: 'Process', message: relaunch }));`,
    );
    await expect.poll(program.run.stderr).toContain('a message came without the invoke key');
    expect(await program.run.driver.executeScript('return window.__keyless ?? null')).toBeNull();
    const stillRunning = new Promise((wake) => setTimeout(() => wake('running'), 500));
    expect(await Promise.race([program.run.exit.then(() => 'ended'), stillRunning])).toBe('running');
  });
});

/** The copy of the test build started for `home`, found among the system's processes. */
async function copyRunningFor(home: string): Promise<{ pid: number; args: string[] }> {
  const executable = await realpath(EXECUTABLE);
  const deadline = Date.now() + 15_000;
  while (Date.now() < deadline) {
    for (const entry of await readdir('/proc')) {
      if (!/^\d+$/.test(entry)) continue;
      const [exe, environ, cmdline] = await Promise.all([
        readlink(`/proc/${entry}/exe`).catch(() => ''),
        readFile(`/proc/${entry}/environ`, 'utf8').catch(() => ''),
        readFile(`/proc/${entry}/cmdline`, 'utf8').catch(() => ''),
      ]);
      if (exe === executable && environ.split('\0').includes(`HOME=${home}`)) {
        return { pid: Number(entry), args: cmdline.split('\0').slice(1, -1) };
      }
    }
    await new Promise((wake) => setTimeout(wake, 100));
  }
  throw new Error('no new copy of the program started');
}

describe('relaunch', () => {
  let profile: Profile;
  let run: HostRun;
  let newCopy: number | undefined;
  afterEach(async () => {
    if (newCopy !== undefined) process.kill(newCopy);
    await run?.stop();
    await profile?.remove();
  });

  it('starts a new copy with the same arguments, and this one ends with 0', async () => {
    profile = await makeProfile();
    const link = 'com.zintaro.math://auth?refreshToken=abc&mode=graduated';
    run = await launchHost(profile, display, [link]);
    await appDrawn(run.driver);

    // The page may be gone before the script's own answer comes back.
    await startCommand(run.driver, 'relaunch', 'Process', { cmd: 'relaunch' }).catch(() => {});
    expect(await run.exit).toEqual({ code: 0, signal: null });
    const copy = await copyRunningFor(profile.home);
    newCopy = copy.pid;
    expect(copy.args).toEqual([link]);
  });
});
