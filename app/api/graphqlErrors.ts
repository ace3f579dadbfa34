import type { GraphQLFormattedError } from 'graphql';

export type GraphQLErrorList = readonly GraphQLFormattedError[];

/** How the request steps read an error: its code, else its message. */
export function errorCodeOf(error: GraphQLFormattedError): string {
  const code = error.extensions?.code;
  return typeof code === 'string' ? code : error.message;
}

/** The `errors` of a reply body, or none when it has no such list. */
export function errorsOfBody(body: unknown): GraphQLErrorList {
  if (typeof body !== 'object' || body === null || !('errors' in body)) return [];
  return Array.isArray(body.errors) ? body.errors : [];
}

/** The body of a failed reply, when the failure carries one. */
export function resultOfFailure(failure: unknown): unknown {
  return typeof failure === 'object' && failure !== null && 'result' in failure ? failure.result : undefined;
}
