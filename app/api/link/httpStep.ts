// The last step: POSTs the operation and turns the reply into one outcome. Written here rather than
// taken from Apollo's HTTP link, which hands a failed reply that has data up twice (once as a
// result, once as a failure), so the steps above would act on it twice.
import { ApolloLink, Observable, type FetchResult, type Operation } from '@apollo/client';
import { print } from '@apollo/client/utilities';

/** What the persisted-query step asks this step to put in the body. */
export interface BodyParts {
  includeQuery: boolean;
  includeExtensions: boolean;
}

/** A reply that is not a usable GraphQL result; `result` is its body when that was JSON. */
export class ReplyError extends Error {
  readonly statusCode: number;
  readonly result: unknown;

  constructor(message: string, statusCode: number, result?: unknown) {
    super(message);
    this.name = 'ReplyError';
    this.statusCode = statusCode;
    this.result = result;
  }
}

export type Fetch = typeof fetch;

export function createHttpStep(uri: string, fetchFn: Fetch): ApolloLink {
  return new ApolloLink(
    (operation) =>
      new Observable<FetchResult>((observer) => {
        const controller = new AbortController();
        let settled = false;
        fetchFn(uri, {
          method: 'POST',
          headers: requestHeaders(operation),
          body: requestBody(operation),
          // The web view's cookies for the server go along.
          credentials: 'include',
          signal: controller.signal,
        })
          .then(readReply)
          .then(
            (result) => {
              settled = true;
              observer.next(result);
              observer.complete();
            },
            (failure: unknown) => {
              settled = true;
              observer.error(failure);
            },
          );
        return () => {
          if (!settled) controller.abort();
        };
      }),
  );
}

function requestHeaders(operation: Operation): Record<string, string> {
  const { headers } = operation.getContext() as { headers?: Record<string, string> };
  return { accept: '*/*', 'content-type': 'application/json', ...headers };
}

// Members in this order; undefined ones are left out by the JSON writer.
function requestBody(operation: Operation): string {
  const { includeQuery = true, includeExtensions = false } =
    (operation.getContext() as { http?: Partial<BodyParts> }).http ?? {};
  return JSON.stringify({
    operationName: operation.operationName,
    variables: operation.variables,
    extensions: includeExtensions ? operation.extensions : undefined,
    query: includeQuery ? print(operation.query) : undefined,
  });
}

async function readReply(response: Response): Promise<FetchResult> {
  const text = await response.text();
  const body = parseJson(text);
  if (response.status >= 300) {
    throw new ReplyError(`Response not successful: Received status code ${response.status}`, response.status, body);
  }
  if (body === undefined) {
    throw new ReplyError('Response not readable: the body is not JSON', response.status);
  }
  if (typeof body !== 'object' || body === null || !('data' in body || 'errors' in body)) {
    throw new ReplyError('Response not readable: neither data nor errors', response.status, body);
  }
  return body as FetchResult;
}

function parseJson(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    return undefined;
  }
}
