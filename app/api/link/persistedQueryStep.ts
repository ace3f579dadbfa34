// Automatic persisted queries: the first try sends only the SHA-256 of the operation text. Written
// here rather than taken from Apollo's link, which switches hashes back on after any other error
// once the server has said it does not support them.
import { ApolloLink, Observable, type FetchResult, type ObservableSubscription } from '@apollo/client';
import { print } from '@apollo/client/utilities';
import type { DocumentNode } from 'graphql';
import { errorCodeOf, errorsOfBody, resultOfFailure, type GraphQLErrorList } from '../graphqlErrors';
import type { BodyParts } from './httpStep';

const HASH_CACHE_SIZE = 2000;

export type Digest = (text: string) => Promise<string>;

/** Lasts the whole run, across client instances. */
export interface PersistedQueryState {
  inUse: boolean;
  hashes: Map<DocumentNode, Promise<string>>;
}

export function createPersistedQueryState(): PersistedQueryState {
  return { inUse: true, hashes: new Map() };
}

/** 64 lowercase hexadecimal digits. */
export async function sha256Hex(text: string): Promise<string> {
  const digest = await crypto.subtle.digest('SHA-256', new TextEncoder().encode(text));
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

type ServerAnswer = 'notFound' | 'notSupported' | undefined;

function persistedQueryAnswer(errors: GraphQLErrorList): ServerAnswer {
  const codes = errors.flatMap((error) => [errorCodeOf(error), error.message]);
  if (codes.includes('PERSISTED_QUERY_NOT_SUPPORTED') || codes.includes('PersistedQueryNotSupported')) {
    return 'notSupported';
  }
  if (codes.includes('PERSISTED_QUERY_NOT_FOUND') || codes.includes('PersistedQueryNotFound')) {
    return 'notFound';
  }
  return undefined;
}

export function createPersistedQueryStep(state: PersistedQueryState, digest: Digest = sha256Hex): ApolloLink {
  // The hash covers exactly the text a full request carries, so it is printed the same way.
  function hashOf(document: DocumentNode): Promise<string> {
    let hash = state.hashes.get(document);
    if (!hash) {
      hash = digest(print(document));
      state.hashes.set(document, hash);
      // Maps iterate in insertion order: the first key is the oldest.
      if (state.hashes.size > HASH_CACHE_SIZE) state.hashes.delete(state.hashes.keys().next().value!);
      hash.catch(() => state.hashes.delete(document));
    }
    return hash;
  }

  return new ApolloLink(
    (operation, forward) =>
      new Observable<FetchResult>((observer) => {
        let subscription: ObservableSubscription | undefined;
        let closed = false;

        const send = (parts: BodyParts, mayRepeat: boolean) => {
          operation.setContext({ http: parts });
          let handedOn = false;
          // The server's answer to a hash-only try asks for the text once more; the repeat's
          // outcome goes up whatever it is.
          const repeatIfAsked = (errors: GraphQLErrorList): boolean => {
            const answer = mayRepeat ? persistedQueryAnswer(errors) : undefined;
            if (!answer) return false;
            if (answer === 'notSupported') {
              state.inUse = false;
              state.hashes.clear();
            }
            handedOn = true;
            send({ includeQuery: true, includeExtensions: state.inUse }, false);
            return true;
          };
          subscription = forward(operation).subscribe({
            next: (result) => {
              if (!repeatIfAsked(result.errors ?? [])) observer.next(result);
            },
            error: (failure: unknown) => {
              if (!repeatIfAsked(errorsOfBody(resultOfFailure(failure)))) observer.error(failure);
            },
            complete: () => {
              if (!handedOn) observer.complete();
            },
          });
        };

        if (!state.inUse) {
          send({ includeQuery: true, includeExtensions: false }, false);
        } else {
          hashOf(operation.query).then(
            (sha256Hash) => {
              if (closed) return;
              // The server may have said "not supported" to another request meanwhile.
              if (!state.inUse) return send({ includeQuery: true, includeExtensions: false }, false);
              operation.extensions.persistedQuery = { version: 1, sha256Hash };
              send({ includeQuery: false, includeExtensions: true }, true);
            },
            (failure: unknown) => observer.error(failure),
          );
        }
        return () => {
          closed = true;
          subscription?.unsubscribe();
        };
      }),
  );
}
