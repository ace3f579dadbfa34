import { afterEach, describe, expect, it, vi } from 'vitest';
import { type FakeHost, installFakeHost } from '../test/fakeHost';
import { HostError, invoke } from './bridge';

const pageFunctionNames = () => Object.keys(window).filter((name) => /^_\d+$/.test(name));

describe('invoke', () => {
  let host: FakeHost | undefined;
  afterEach(() => {
    host?.uninstall();
    vi.restoreAllMocks();
  });

  it('sends one message naming two fresh page functions, gone once answered', async () => {
    host = installFakeHost({ 'Dialog.saveDialog': () => '/home/teacher/exam.pdf' });
    const answer = invoke('Dialog', { cmd: 'saveDialog', options: {} });

    expect(host.sent).toHaveLength(1);
    const [{ callback, error, ...rest }] = host.sent;
    expect(rest).toEqual({
      cmd: 'invoke',
      module: 'Dialog',
      message: { cmd: 'saveDialog', options: {} },
    });
    expect(callback).not.toBe(error);
    expect(pageFunctionNames().sort()).toEqual([`_${callback}`, `_${error}`].sort());

    await expect(answer).resolves.toBe('/home/teacher/exam.pdf');
    expect(pageFunctionNames()).toEqual([]);
  });

  it("rejects with the host's error text, and both functions are gone", async () => {
    host = installFakeHost({
      'Fs.writeFile': () => {
        throw new Error('path not allowed on the configured scope: /etc/passwd');
      },
    });
    const answer = invoke('Fs', { cmd: 'writeFile', path: '/etc/passwd', contents: '' });

    await expect(answer).rejects.toEqual(
      new HostError('path not allowed on the configured scope: /etc/passwd'),
    );
    expect(pageFunctionNames()).toEqual([]);
  });

  it('draws another number for a page function whose name is taken', async () => {
    host = installFakeHost({ 'Process.relaunch': () => null });
    const draws = [7, 7, 8, 8, 9];
    vi.spyOn(crypto, 'getRandomValues').mockImplementation((array) => {
      (array as Uint32Array)[0] = draws.shift()!;
      return array;
    });
    const taken = vi.fn();
    Object.assign(window, { _7: taken });

    const answer = invoke('Process', { cmd: 'relaunch' });
    expect(host.sent[0]).toMatchObject({ callback: 8, error: 9 });
    await answer;
    expect(pageFunctionNames()).toEqual(['_7']);
    expect(taken).not.toHaveBeenCalled();
    delete (window as { _7?: unknown })._7;
  });

  it('rejects, leaving no page function behind, when the host script refuses to send', async () => {
    host = installFakeHost({});
    const refuse = vi.spyOn(window.__ZINTARO__!, 'invoke').mockImplementation(() => {
      throw new Error('a command holds text that is not valid Unicode (a lone surrogate)');
    });
    const answer = invoke('Event', { cmd: 'emit', event: 'x', payload: '\ud800' });

    await expect(answer).rejects.toEqual(
      new HostError('a command holds text that is not valid Unicode (a lone surrogate)'),
    );
    expect(refuse).toHaveBeenCalledOnce();
    expect(pageFunctionNames()).toEqual([]);
  });

  it('rejects at once without the host', async () => {
    await expect(invoke('Process', { cmd: 'relaunch' })).rejects.toThrow(
      'the host bridge is not available',
    );
  });
});

describe('the window label', () => {
  afterEach(() => {
    delete (window as { __ZINTARO__?: unknown }).__ZINTARO__;
    vi.restoreAllMocks();
    vi.resetModules();
  });
  const load = async () => (await import('./bridge')).windowLabel;

  it("is the host's, read when the page loads", async () => {
    Object.assign(window, { __ZINTARO__: { windowLabel: 'main', invoke: () => {} } });
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    expect(await load()).toBe('main');
    expect(warn).not.toHaveBeenCalled();
  });

  it('falls back to "main" with a warning when the host gave none', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    expect(await load()).toBe('main');
    expect(warn).toHaveBeenCalledOnce();
  });
});
