// The outermost step: sees the final outcome of every request. Written here rather than taken from
// Apollo's error link, which never tears down the repeat it starts, so a request its caller gave
// up would stay on the renewal's waiting list.
import { ApolloLink, Observable, type FetchResult, type ObservableSubscription, type Operation } from '@apollo/client';
import { errorCodeOf, errorsOfBody, resultOfFailure, type GraphQLErrorList } from '../graphqlErrors';

export interface ErrorStepActions {
  /** The server no longer accepts the sign-in `operation` was sent for. */
  signOut(operation: Operation): void;
  /**
   * Holds `repeat` back until the access token of `operation`'s sign-in is renewed; `repeat` sends
   * the request once more. Nothing when that sign-in has ended with nothing left to renew.
   */
  afterRenewal(operation: Operation, repeat: () => Observable<FetchResult>): Observable<FetchResult> | undefined;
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
              actions.signOut(operation);
              return true;
            }
            if (code === 'INVALID_TOKEN') {
              const repeated = actions.afterRenewal(operation, () => forward(operation));
              if (!repeated) return true;
              // The repeat's outcome goes straight to the caller, so a request is repeated at most once.
              repeat = repeated.subscribe(observer);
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
