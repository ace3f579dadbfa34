import { afterEach, describe, expect, it, vi } from 'vitest';
import { type FakeHost, installFakeHost, NO_ANSWER } from '../test/fakeHost';
import { relaunch, requestAttention, saveDialog, writeFile } from './commands';

describe('host commands', () => {
  let host: FakeHost;
  afterEach(() => host.uninstall());

  it('asks the save dialog with the default path and filters, and passes on a cancel', async () => {
    const answers = ['/home/teacher/Downloads/exam.pdf', null];
    host = installFakeHost({ 'Dialog.saveDialog': () => answers.shift() });
    const options = { defaultPath: 'exam.pdf', filters: [{ name: 'exam', extensions: ['pdf'] }] };

    await expect(saveDialog(options)).resolves.toBe('/home/teacher/Downloads/exam.pdf');
    await expect(saveDialog(options)).resolves.toBeNull();
    expect(host.sent[0].message).toEqual({ cmd: 'saveDialog', options });
  });

  // WebKit writes Base64 itself; other engines (Node here) read the bytes as a data address.
  const engineWriter = vi.fn(function (this: Uint8Array) {
    return Buffer.from(this).toString('base64');
  });
  it.each([
    ['no bytes', new Uint8Array(0), undefined],
    ['every byte value', Uint8Array.from({ length: 256 }, (_, i) => i), undefined],
    ['a megabyte', Uint8Array.from({ length: 1_000_003 }, (_, i) => (i * 7) % 256), undefined],
    ["every byte value, by the engine's own writer", Uint8Array.from({ length: 256 }, (_, i) => i), engineWriter],
  ])('writes %s to the file as Base64', async (_, bytes, writer) => {
    host = installFakeHost({ 'Fs.writeFile': () => null });
    if (writer) Object.defineProperty(bytes, 'toBase64', { value: writer });
    await writeFile('/home/teacher/exam.pdf', bytes);

    const { cmd, path, contents } = host.sent[0].message;
    expect([cmd, path]).toEqual(['writeFile', '/home/teacher/exam.pdf']);
    expect(contents).toBe(Buffer.from(bytes).toString('base64'));
    if (writer) expect(writer).toHaveBeenCalledOnce();
  });

  it('rejects a refused write with the host’s text', async () => {
    host = installFakeHost({
      'Fs.writeFile': () => {
        throw new Error('cannot traverse directory, rewrite the path without the use of `../`');
      },
    });
    await expect(writeFile('/tmp/../etc/passwd', new Uint8Array([1]))).rejects.toThrow(
      'cannot traverse directory',
    );
  });

  it('asks for attention on this window, critical by default; null stops it', async () => {
    host = installFakeHost({ 'Window.manage': () => null });
    await requestAttention();
    await requestAttention('Informational');
    await requestAttention(null);
    expect(host.sent.map((m) => [m.module, m.message])).toEqual(
      [{ type: 'Critical' }, { type: 'Informational' }, null].map((payload) => [
        'Window',
        { cmd: 'manage', data: { label: 'main', cmd: { type: 'requestUserAttention', payload } } },
      ]),
    );
  });

  it('relaunches without waiting for an answer that never comes', async () => {
    host = installFakeHost({ 'Process.relaunch': () => NO_ANSWER });
    const settled = relaunch().then(
      () => 'settled',
      () => 'settled',
    );
    const later = new Promise((wake) => setTimeout(() => wake('pending'), 20));
    expect(await Promise.race([settled, later])).toBe('pending');
    expect(host.sent[0]).toMatchObject({ module: 'Process', message: { cmd: 'relaunch' } });
  });
});
