// The outermost step: sees the final outcome of every request. Written here rather than taken from
// Apollo's error link, which never tears down the repeat it starts, so a request its caller gave
// up would stay on the renewal's waiting list.
import { ApolloLink, Observable, type FetchResult, type ObservableSubscription } from '@apollo/client';
import { errorCodeOf, errorsOfBody, resultOfFailure, type GraphQLErrorList } from '../graphqlErrors';

export interface ErrorStepActions {
  /** The server no longer accepts the sign-in. */
  signOut(): void;
  /** Holds `repeat` back until the access token is renewed; `repeat` sends the request once more. */
  afterRenewal(repeat: () => Observable<FetchResult>): Observable<FetchResult>;
  /** No connection, a bad status or an unreadable reply. */
  showTransportFailure(message: string): void;
}

export function createErrorStep(actions: ErrorStepActions): ApolloLink {
  return new ApolloLink(
    (operation, forward) =>
      new Observable<FetchResult>((observer) => {
        let repeat: ObservableSubscription | undefined;

        // Returns whether the outcome goes on to the caller.
        const handle = (errors: GraphQLErrorList, transportFailure?: unknown): boolean => {
          for (const error of errors) {
            const code = errorCodeOf(error);
            if (code === 'UNAUTHORIZED') {
              actions.signOut();
              return true;
            }
            if (code === 'INVALID_TOKEN') {
              // The repeat's outcome goes straight to the caller, so a request is repeated at most once.
              repeat = actions.afterRenewal(() => forward(operation)).subscribe(observer);
              return false;
            }
          }
          if (transportFailure !== undefined) actions.showTransportFailure(messageOf(transportFailure));
          return true;
        };

        const first = forward(operation).subscribe({
          next: (result) => {
            if (handle(result.errors ?? [])) observer.next(result);
          },
          error: (failure: unknown) => {
            if (handle(errorsOfBody(resultOfFailure(failure)), failure)) observer.error(failure);
          },
          complete: () => {
            if (!repeat) observer.complete();
          },
        });
        return () => {
          first.unsubscribe();
          repeat?.unsubscribe();
        };
      }),
  );
}

function messageOf(failure: unknown): string {
  return failure instanceof Error ? failure.message : String(failure);
}
