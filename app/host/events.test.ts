import { afterEach, describe, expect, it, vi } from 'vitest';
import { type FakeHost, installFakeHost } from '../test/fakeHost';
import { emit, listen } from './events';

const pageFunctionNames = () => Object.keys(window).filter((name) => /^_\d+$/.test(name));

describe('host events', () => {
  let host: FakeHost;
  afterEach(() => host.uninstall());

  it('reaches the handler until unlisten, which removes its page function', async () => {
    host = installFakeHost();
    const handler = vi.fn();
    const unlisten = await listen('scheme-request-received', handler);
    expect(host.sent[0].message).toEqual({
      cmd: 'listen',
      event: 'scheme-request-received',
      windowLabel: null,
      handler: expect.any(Number),
    });

    host.deliver('scheme-request-received', 'com.zintaro.math://auth?token=a');
    host.deliver('scheme-request-received', 'com.zintaro.math://auth?token=b');
    expect(handler.mock.calls.map(([event]) => event.payload)).toEqual([
      'com.zintaro.math://auth?token=a',
      'com.zintaro.math://auth?token=b',
    ]);
    expect(handler.mock.calls[0][0]).toMatchObject({ event: 'scheme-request-received', id: 1 });

    await unlisten();
    expect(host.sent[1].message).toEqual({
      cmd: 'unlisten',
      event: 'scheme-request-received',
      eventId: 1,
    });
    host.deliver('scheme-request-received', 'com.zintaro.math://auth?token=c');
    expect(handler).toHaveBeenCalledTimes(2);
    expect(pageFunctionNames()).toEqual([]);
  });

  it('leaves no page function behind when the host refuses the subscription', async () => {
    host = installFakeHost({
      'Event.listen': () => {
        throw new Error(
          'Event name must include only alphanumeric characters, `-`, `/`, `:` and `_`.',
        );
      },
    });
    await expect(listen('update-status', () => {})).rejects.toThrow('Event name must include');
    expect(pageFunctionNames()).toEqual([]);
  });

  it('emits with neither payload nor window label', async () => {
    host = installFakeHost();
    await emit('update-check');
    expect(host.sent[0].module).toBe('Event');
    expect(host.sent[0].message).toEqual({ cmd: 'emit', event: 'update-check' });
  });
});
