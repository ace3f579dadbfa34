// Which GraphQL client the screens use, without the client's library: the first request reads it.
import { createContext, useCallback, useContext, useMemo, type ReactNode } from 'react';
import { useStore } from 'react-redux';
import { useAppSelector, type AppStore } from '../store';
import type { ApiClient, ApiClientSource, ApiRun } from './client';
import type { Fetch } from './link/httpStep';
import { endpointForMode } from './settings';

const SourceContext = createContext<ApiClientSource | null>(null);

export interface ApiClientSourceProviderProps {
  children?: ReactNode;
  run?: ApiRun;
  fetch?: Fetch;
}

/** Names the client of the mode's endpoint and the user: a new one when either changes. */
export function ApiClientSourceProvider({ children, run, fetch }: ApiClientSourceProviderProps) {
  const store = useStore() as AppStore;
  const endpoint = useAppSelector((state) => endpointForMode(state.general.mode));
  const userId = useAppSelector((state) => state.user.id);
  const source = useMemo(
    () => ({ endpoint, store, run, fetch }),
    // The user's id is not read here, but a new user gets a new client.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [endpoint, userId, store, run, fetch],
  );
  return <SourceContext value={source}>{children}</SourceContext>;
}

export function useApiClientSource(): ApiClientSource {
  const source = useContext(SourceContext);
  if (!source) throw new Error('no GraphQL client source above this component');
  return source;
}

/** Gives the screens' GraphQL client, its library read the first time a request needs it. */
export function useApiClient(): () => Promise<ApiClient> {
  const source = useApiClientSource();
  return useCallback(() => import('./client').then(({ clientFor }) => clientFor(source)), [source]);
}
