import { ApolloLink } from '@apollo/client';

/** Sets the header from the token held as the request passes, so a repeat carries a renewed one. */
export function createAuthorizationStep(bearerToken: () => string): ApolloLink {
  return new ApolloLink((operation, forward) => {
    operation.setContext(({ headers }: { headers?: Record<string, string> }) => ({
      headers: { ...headers, authorization: `Bearer2 ${bearerToken()}` },
    }));
    return forward(operation);
  });
}
