import { relaunch } from './commands';
import { emit, type HostEvents, listen, type Unlisten } from './events';

export type UpdateManifest = HostEvents['update-available'];
type UpdateStatus = HostEvents['update-status'];

function statusError(status: UpdateStatus): Error | null {
  if (status.error !== null) return new Error(status.error);
  if (status.status === 'ERROR') return new Error('the update failed without a reason');
  return null;
}

/**
 * Subscribes to the events that settle the request, sends `event` and waits for one of them;
 * every subscription is removed once it settled.
 */
async function request<T>(
  event: 'update-check' | 'update-install',
  subscribe: (settle: (outcome: T | Error) => void) => Promise<Unlisten>[],
): Promise<T> {
  let settle!: (outcome: T | Error) => void;
  const outcome = new Promise<T | Error>((resolve) => (settle = resolve));
  const subscriptions = await Promise.allSettled(subscribe(settle));
  const unlisten = () =>
    Promise.all(
      subscriptions.map((s) => (s.status === 'fulfilled' ? s.value() : undefined)),
    ).catch((error: unknown) => console.error('Could not end an update subscription', error));
  try {
    const refused = subscriptions.find((s) => s.status === 'rejected');
    if (refused) throw refused.reason;
    await emit(event);
    const result = await outcome;
    if (result instanceof Error) throw result;
    return result;
  } finally {
    await unlisten();
  }
}

/** Asks the host for a newer version: its manifest, or null when this one is the newest. */
export function checkForUpdate(): Promise<UpdateManifest | null> {
  return request<UpdateManifest | null>('update-check', (settle) => [
    listen('update-available', ({ payload }) => settle(payload)),
    listen('update-status', ({ payload }) => {
      const error = statusError(payload);
      if (error) settle(error);
      else if (payload.status === 'UPTODATE') settle(null);
    }),
  ]);
}

/** Has the host download, verify and put in place the version the last check offered. */
export function installUpdate(): Promise<void> {
  return request<void>('update-install', (settle) => [
    listen('update-status', ({ payload }) => {
      const error = statusError(payload);
      if (error) settle(error);
      else if (payload.status === 'DONE') settle(undefined);
    }),
  ]);
}

/**
 * The start-up update: check, install what is offered, start the new version. The user is asked
 * nothing and sees nothing; a failure goes to the console and the program carries on.
 */
export async function updateAtStart(): Promise<void> {
  try {
    const manifest = await checkForUpdate();
    if (!manifest) return;
    console.log(`Installing update ${[manifest.version, manifest.date, manifest.body].join(', ')}`);
    await installUpdate();
    await relaunch();
  } catch (error) {
    console.error(error);
  }
}
