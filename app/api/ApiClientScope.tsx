import { ApolloProvider } from '@apollo/client';
import type { ComponentType, ReactNode } from 'react';
import { clientFor, type ApiRun } from './client';
import { ApiClientSourceProvider, useApiClientSource } from './clientSource';
import type { Fetch } from './link/httpStep';

/** The client of the nearest source, for the GraphQL library's own hooks below (queries, mutations). */
export function ApiClientScope({ children }: { children?: ReactNode }) {
  return <ApolloProvider client={clientFor(useApiClientSource())}>{children}</ApolloProvider>;
}

/** `Screen` inside the client's scope: for the screens that use the library's hooks. */
export function withApiClient<P extends object>(Screen: ComponentType<P>): ComponentType<P> {
  return function WithApiClient(props: P) {
    return (
      <ApiClientScope>
        <Screen {...props} />
      </ApiClientScope>
    );
  };
}

export interface ApiClientProviderProps {
  children?: ReactNode;
  run?: ApiRun;
  fetch?: Fetch;
}

/** A source and its scope at once: the client of the mode's endpoint and the user for everything below. */
export function ApiClientProvider({ children, run, fetch }: ApiClientProviderProps) {
  return (
    <ApiClientSourceProvider run={run} fetch={fetch}>
      <ApiClientScope>{children}</ApiClientScope>
    </ApiClientSourceProvider>
  );
}
