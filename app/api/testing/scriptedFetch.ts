// A fetch for the client's tests: it records every request as sent and answers each with the reply
// the test's script gives for it.
import type { Storage } from 'redux-persist';
import { makeStore } from '../../store';
import type { Fetch } from '../link/httpStep';

export interface SentRequest {
  url: string;
  method: string | undefined;
  /** Header names and values as passed to fetch. */
  headers: Record<string, string>;
  credentials: RequestCredentials | undefined;
  /** The body's members, in the order sent. */
  body: Record<string, unknown>;
}

/** A JSON body (200 unless a status is given), a raw text body, or no connection. */
export type ScriptedReply = { status?: number; json: unknown } | { status?: number; text: string } | 'offline';

export type Script = (request: SentRequest) => ScriptedReply | Promise<ScriptedReply>;

export function scriptedFetch(script: Script) {
  const requests: SentRequest[] = [];
  const fetch: Fetch = async (input, init) => {
    const request: SentRequest = {
      url: String(input),
      method: init?.method,
      headers: { ...(init?.headers as Record<string, string>) },
      credentials: init?.credentials,
      body: JSON.parse(String(init?.body)),
    };
    requests.push(request);
    const reply = await script(request);
    if (reply === 'offline') throw new TypeError('Failed to fetch');
    const text = 'json' in reply ? JSON.stringify(reply.json) : reply.text;
    return new Response(text, { status: reply.status ?? 200 });
  };
  return { fetch, requests };
}

/** A reply whose errors carry these codes, as the server writes them. */
export function errorReply(code: string, status?: number): ScriptedReply {
  return { status, json: { errors: [{ message: `${code} from the server`, extensions: { code } }] } };
}

/** A promise the test settles when it wants to. */
export function held<T>() {
  let release!: (value: T) => void;
  const promise = new Promise<T>((resolve) => {
    release = resolve;
  });
  return { promise, release };
}

const noStorage: Storage = {
  getItem: async () => null,
  setItem: async () => undefined,
  removeItem: async () => undefined,
};

/** A store that neither restores from nor saves to local storage. */
export function makeTestStore() {
  return makeStore(undefined, noStorage).store;
}
