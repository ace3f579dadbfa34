// A stand-in for the centre's server inside component tests: the real client sends its requests
// through the real steps to this fetch, which answers each operation by name.
import type { ReactNode } from 'react';
import { ApiClientProvider } from '../../ApiClientScope';
import { createApiRun } from '../../client';
import type { Fetch } from '../../link/httpStep';

export interface SeenRequest {
  url: string;
  operationName: string;
  variables: Record<string, unknown>;
  authorization: string | null;
}

/** A GraphQL reply body, or "offline" for a request that never reaches the server. */
export type FakeReply = { data: unknown } | { errors: { message: string; extensions?: { code: string } }[] } | 'offline';

export type FakeAnswer = FakeReply | ((variables: Record<string, unknown>) => FakeReply | Promise<FakeReply>);

/** A GraphQL error with a code, as the server writes it. */
export function failure(code: string, message = `${code} from the server`): FakeReply {
  return { errors: [{ message, extensions: { code } }] };
}

export function fakeCentre(answers: Record<string, FakeAnswer> = {}) {
  const requests: SeenRequest[] = [];
  const fetch: Fetch = async (input, init) => {
    const body = JSON.parse(String(init?.body));
    requests.push({
      url: String(input),
      operationName: body.operationName,
      variables: body.variables ?? {},
      authorization: new Headers(init?.headers).get('authorization'),
    });
    const answer = answers[body.operationName];
    const reply = typeof answer === 'function' ? await answer(body.variables ?? {}) : answer;
    if (reply === 'offline') throw new TypeError('Failed to fetch');
    const sent = reply ?? { errors: [{ message: `nothing answers ${body.operationName}` }] };
    return new Response(JSON.stringify(sent), { status: 200, headers: { 'content-type': 'application/json' } });
  };
  /** The operations sent, in order. */
  const sent = () => requests.map((request) => request.operationName);
  const run = createApiRun();
  function Provider({ children }: { children?: ReactNode }) {
    return (
      <ApiClientProvider fetch={fetch} run={run}>
        {children}
      </ApiClientProvider>
    );
  }
  return { requests, sent, answers, Provider };
}

/** A promise whose settling the test decides, to look at a screen while its request runs. */
export function held<T>() {
  let release!: (value: T) => void;
  const promise = new Promise<T>((resolve) => {
    release = resolve;
  });
  return { promise, release };
}
