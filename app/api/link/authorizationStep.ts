import { ApolloLink, type Operation } from '@apollo/client';
import type { Identity } from '../identity';

/** What a request's context says about its tokens. */
export interface SigningContext {
  /** Whose tokens it carries: given by the caller, else the current sign-in's as it first passes. */
  identity?: Identity;
  /** The access token a renewal obtained, for the one repeat. */
  renewedAccessToken?: string;
}

export interface Signing {
  current(): Identity;
  accessTokenOf(identity: Identity): string | undefined;
  fallbackToken: string;
}

/**
 * Sets the header from the tokens of the request's identity as it passes. The identity is fixed at
 * the first pass, so a repeat goes out for the same sign-in, with the token renewed for it.
 */
export function createAuthorizationStep(signing: Signing): ApolloLink {
  return new ApolloLink((operation, forward) => {
    const { identity = signing.current(), renewedAccessToken } = operation.getContext() as SigningContext;
    const token = renewedAccessToken ?? signing.accessTokenOf(identity) ?? signing.fallbackToken;
    operation.setContext(({ headers }: { headers?: Record<string, string> }) => ({
      identity,
      headers: { ...headers, authorization: `Bearer2 ${token}` },
    }));
    return forward(operation);
  });
}

/** The identity a request went out for; only steps outside this one ask, after it has passed. */
export function identityOf(operation: Operation): Identity {
  const { identity } = operation.getContext() as SigningContext;
  if (!identity) throw new Error(`${operation.operationName} has not passed the authorization step`);
  return identity;
}
