import { addPageFunction, invoke, removePageFunction } from './bridge';

/** Events the host sends, with their payloads. */
export interface HostEvents {
  'scheme-request-received': string;
  'update-available': { version: string; date: string | null; body: string };
  'update-status': {
    status: 'PENDING' | 'DOWNLOADED' | 'DONE' | 'UPTODATE' | 'ERROR';
    error: string | null;
  };
  'update-download-progress': { chunkLength: number; contentLength: number | null };
}

/** Events the page sends to the host; they carry no payload. */
export type PageEvent = 'update-check' | 'update-install';

export interface HostEvent<P> {
  event: string;
  windowLabel: string | null;
  payload: P;
  /** The subscription that received it. */
  id: number;
}

export type Unlisten = () => Promise<void>;

/** Calls `handler` for every `event` until the returned function is called. */
export async function listen<E extends keyof HostEvents>(
  event: E,
  handler: (event: HostEvent<HostEvents[E]>) => void,
): Promise<Unlisten> {
  const handlerId = addPageFunction(handler);
  try {
    const eventId = await invoke<number>('Event', {
      cmd: 'listen',
      event,
      windowLabel: null,
      handler: handlerId,
    });
    return async () => {
      await invoke<null>('Event', { cmd: 'unlisten', event, eventId });
      removePageFunction(handlerId);
    };
  } catch (error) {
    removePageFunction(handlerId);
    throw error;
  }
}

/** Sends `event` to the host's listeners, then to every window's. */
export async function emit(event: PageEvent): Promise<void> {
  await invoke<null>('Event', { cmd: 'emit', event });
}
