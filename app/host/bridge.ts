/** The modules the host offers; it answers any other with an error. */
export type HostModule = 'Event' | 'Process' | 'Window' | 'Dialog' | 'Fs';

export interface CommandBody {
  cmd: string;
  [argument: string]: unknown;
}

/** One command as the page sends it; the host's initial script adds the run's invoke key. */
export interface CommandMessage {
  cmd: 'invoke';
  callback: number;
  error: number;
  module: HostModule;
  message: CommandBody;
}

/** What the host's initial script puts on the page. */
export interface HostTransport {
  windowLabel?: unknown;
  windowLabels?: unknown;
  /** Throws, sending nothing, for a message the host could not read (and so never answer). */
  invoke(message: CommandMessage): void;
}

/** A function of the page that the host calls by its name, "_" and a number. */
type PageFunction = (value: never) => void;

declare global {
  interface Window {
    __ZINTARO__?: HostTransport;
  }
}

const pageFunctions = window as unknown as Record<string, PageFunction | undefined>;

function readWindowLabel(): string {
  const label = window.__ZINTARO__?.windowLabel;
  if (typeof label === 'string') return label;
  console.warn('The host gave no window label; using "main".');
  return 'main';
}

/** This page's window, read once when the page loads. */
export const windowLabel = readWindowLabel();

/** Puts `fn` where the host can call it, under a fresh random name; returns the name's number. */
export function addPageFunction<T>(fn: (value: T) => void): number {
  const draw = new Uint32Array(1);
  do {
    crypto.getRandomValues(draw);
  } while (pageFunctions[`_${draw[0]}`] !== undefined);
  pageFunctions[`_${draw[0]}`] = fn as PageFunction;
  return draw[0];
}

export function removePageFunction(id: number) {
  delete pageFunctions[`_${id}`];
}

/** Whether the page runs inside the host; in a plain browser no command can reach a host. */
export function hostAvailable(): boolean {
  return window.__ZINTARO__ !== undefined;
}

/** An error the host answered with; `message` is the host's text. */
export class HostError extends Error {
  override name = 'HostError';
}

/** Sends one command; settles when the host answers it, once, with its result or its error. */
export function invoke<T>(module: HostModule, message: CommandBody): Promise<T> {
  const transport = window.__ZINTARO__;
  if (!transport) return Promise.reject(new HostError('the host bridge is not available'));
  return new Promise<T>((resolve, reject) => {
    const settle = () => {
      removePageFunction(callback);
      removePageFunction(error);
    };
    const callback = addPageFunction((result: T) => {
      settle();
      resolve(result);
    });
    const error = addPageFunction((text: string) => {
      settle();
      reject(new HostError(text));
    });
    try {
      transport.invoke({ cmd: 'invoke', callback, error, module, message });
    } catch (refused) {
      settle();
      reject(new HostError(refused instanceof Error ? refused.message : String(refused)));
    }
  });
}
