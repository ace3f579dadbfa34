import type { CommandBody, CommandMessage, HostTransport } from '../host/bridge';

/** Answers one command: a result, a thrown Error (its message is the host's text), or NO_ANSWER. */
export type FakeCommand = (message: CommandBody) => unknown;
export const NO_ANSWER = Symbol('no answer');

export interface FakeHost {
  /** Every command the page sent, in order. */
  sent: CommandMessage[];
  /** Sends an event to the page's listeners, as the host does for its own events. */
  deliver(event: string, payload: unknown): void;
  /** Takes the host away, with the answers it has not given yet. */
  uninstall(): void;
}

interface PageListener {
  id: number;
  handler: (event: unknown) => void;
}

const pageFunctions = window as unknown as Record<string, ((value: unknown) => void) | undefined>;

/**
 * Stands in for the host behind window.__ZINTARO__: answers on a later turn through the page
 * functions the message names, and keeps the page's event listeners as the host's initial script
 * does. `commands` are keyed "Module.command".
 */
export function installFakeHost(commands: Record<string, FakeCommand> = {}): FakeHost {
  const sent: CommandMessage[] = [];
  const listeners = new Map<string, PageListener[]>();
  // Answers not given yet; uninstall() drops them, so none reaches a page that is gone.
  const pending = new Set<ReturnType<typeof setTimeout>>();
  let nextEventId = 1;

  const deliver = (event: string, payload: unknown) => {
    const list = [...(listeners.get(event) ?? [])].reverse();
    for (const { id, handler } of list) handler({ event, windowLabel: null, payload, id });
  };
  const events: Record<string, FakeCommand> = {
    'Event.listen': ({ event, handler }) => {
      const id = nextEventId++;
      const list = listeners.get(event as string) ?? [];
      list.push({ id, handler: pageFunctions[`_${handler}`]! });
      listeners.set(event as string, list);
      return id;
    },
    'Event.unlisten': ({ event, eventId }) => {
      const list = listeners.get(event as string) ?? [];
      listeners.set(event as string, list.filter((listener) => listener.id !== eventId));
      return null;
    },
    'Event.emit': ({ event, payload }) => {
      deliver(event as string, payload ?? null);
      return null;
    },
  };
  const transport: HostTransport = {
    windowLabel: 'main',
    windowLabels: ['main'],
    invoke(message) {
      sent.push(structuredClone(message));
      const run = { ...events, ...commands }[`${message.module}.${message.message.cmd}`];
      const answer = setTimeout(() => {
        pending.delete(answer);
        let result: unknown;
        try {
          if (!run) throw new Error(`the host has no command ${message.message.cmd}`);
          result = run(message.message);
        } catch (error) {
          pageFunctions[`_${message.error}`]?.((error as Error).message);
          return;
        }
        if (result !== NO_ANSWER) pageFunctions[`_${message.callback}`]?.(result);
      }, 0);
      pending.add(answer);
    },
  };
  Object.defineProperty(window, '__ZINTARO__', { value: transport, configurable: true });
  return {
    sent,
    deliver,
    uninstall: () => {
      pending.forEach(clearTimeout);
      delete (window as { __ZINTARO__?: HostTransport }).__ZINTARO__;
    },
  };
}
