import { afterEach, describe, expect, it } from 'vitest';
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

  it.each([
    ['no bytes', new Uint8Array(0)],
    ['every byte value', Uint8Array.from({ length: 256 }, (_, i) => i)],
    ['more bytes than one slice', Uint8Array.from({ length: 100_003 }, (_, i) => (i * 7) % 256)],
  ])('writes %s to the file as Base64', async (_, bytes) => {
    host = installFakeHost({ 'Fs.writeFile': () => null });
    await writeFile('/home/teacher/exam.pdf', bytes);

    const { cmd, path, contents } = host.sent[0].message;
    expect([cmd, path]).toEqual(['writeFile', '/home/teacher/exam.pdf']);
    expect(contents).toBe(Buffer.from(bytes).toString('base64'));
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
