import { afterEach, describe, expect, it, vi } from 'vitest';
import { type FakeHost, installFakeHost, NO_ANSWER } from '../test/fakeHost';
import { updateAtStart } from './selfUpdate';

type Sent = [event: string, payload: unknown];

const status = (name: string, error: string | null = null): Sent => [
  'update-status',
  { status: name, error },
];
const available: Sent = [
  'update-available',
  { version: '1.0.6', date: '2026-12-01T10:00:00Z', body: 'Faster worksheets' },
];

/** A host whose updater answers "update-check" and "update-install" with the given events. */
function updatingHost(answers: { check: Sent[]; install?: Sent[] }): FakeHost {
  const host: FakeHost = installFakeHost({
    'Event.emit': ({ event }) => {
      const events = event === 'update-check' ? answers.check : (answers.install ?? []);
      for (const [name, payload] of events) host.deliver(name, payload);
      return null;
    },
    'Process.relaunch': () => NO_ANSWER,
  });
  return host;
}

/** What the page asked of the host, in order, subscriptions left out. */
const requests = (host: FakeHost) =>
  host.sent
    .map(({ module, message }) =>
      module === 'Event' ? `${message.cmd} ${message.event}` : `${module}.${message.cmd}`,
    )
    .filter((line) => !line.startsWith('listen ') && !line.startsWith('unlisten '));

/** Subscriptions the host accepted and the page has not ended. */
const subscriptionsLeft = (host: FakeHost) => {
  const count = (cmd: string) => host.sent.filter(({ message }) => message.cmd === cmd).length;
  return count('listen') - count('unlisten');
};

describe('the update at start', () => {
  let host: FakeHost;
  afterEach(() => {
    host.uninstall();
    vi.restoreAllMocks();
  });

  it.each([
    {
      name: 'the newest version already runs',
      check: [status('UPTODATE')],
      install: undefined,
      requests: ['emit update-check'],
      log: [],
      errors: [],
    },
    {
      name: 'a newer version is installed and started',
      check: [available],
      install: [
        status('PENDING'),
        ['update-download-progress', { chunkLength: 16384, contentLength: 32768 }] as Sent,
        status('DOWNLOADED'),
        status('DONE'),
      ],
      requests: ['emit update-check', 'emit update-install', 'Process.relaunch'],
      log: ['Installing update 1.0.6, 2026-12-01T10:00:00Z, Faster worksheets'],
      errors: [],
    },
    {
      name: 'the check fails',
      check: [status('ERROR', 'Could not fetch a valid release JSON from the remote')],
      install: undefined,
      requests: ['emit update-check'],
      log: [],
      errors: ['Could not fetch a valid release JSON from the remote'],
    },
    {
      name: 'the package is not genuine',
      check: [available],
      install: [
        status('PENDING'),
        status('DOWNLOADED'),
        status('ERROR', 'Verify signature error: InvalidSignature'),
      ],
      requests: ['emit update-check', 'emit update-install'],
      log: ['Installing update 1.0.6, 2026-12-01T10:00:00Z, Faster worksheets'],
      errors: ['Verify signature error: InvalidSignature'],
    },
  ])('$name', async ({ check, install, requests: expected, log, errors }) => {
    const logged = vi.spyOn(console, 'log').mockImplementation(() => {});
    const failed = vi.spyOn(console, 'error').mockImplementation(() => {});
    host = updatingHost({ check, install });

    // After a relaunch the page ends, so the update never settles then.
    void updateAtStart();

    await vi.waitFor(() => {
      expect(requests(host)).toEqual(expected);
      expect(subscriptionsLeft(host)).toBe(0);
      expect(logged.mock.calls.map(([line]) => line)).toEqual(log);
      expect(failed.mock.calls.map(([error]) => (error as Error).message)).toEqual(errors);
    });
  });

  it('sends nothing when the host refuses a subscription, and logs why', async () => {
    const failed = vi.spyOn(console, 'error').mockImplementation(() => {});
    host = installFakeHost({
      'Event.listen': ({ event }) => {
        if (event === 'update-status') throw new Error('the host is closing');
        return 7;
      },
    });

    await updateAtStart();

    expect(requests(host)).toEqual([]);
    expect(failed.mock.calls.map(([error]) => (error as Error).message)).toEqual([
      'the host is closing',
    ]);
    expect(host.sent.filter(({ message }) => message.cmd === 'unlisten')).toHaveLength(1);
  });
});
