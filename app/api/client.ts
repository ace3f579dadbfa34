// The GraphQL client and its library: read with the first request (see clientSource), never at start.
import { ApolloClient, ApolloLink, InMemoryCache, type NormalizedCacheObject } from '@apollo/client';
import { showMsg } from '../store';
import { forceSignOut, type StoreAccess } from './forcedSignOut';
import { currentIdentity, tokensOf, type Identity } from './identity';
import { createAuthorizationStep, identityOf } from './link/authorizationStep';
import { createErrorStep } from './link/errorStep';
import { createHttpStep, type Fetch } from './link/httpStep';
import {
  createPersistedQueryState,
  createPersistedQueryStep,
  type PersistedQueryState,
} from './link/persistedQueryStep';
import { afterRenewal, RenewalQueue, type RenewalContext } from './renewal';
import { apiSettings } from './settings';

export type ApiClient = ApolloClient<NormalizedCacheObject>;

/** What outlives client instances and lasts the whole run. */
export interface ApiRun {
  persistedQueries: PersistedQueryState;
  renewals: RenewalQueue;
}

export function createApiRun(): ApiRun {
  return { persistedQueries: createPersistedQueryState(), renewals: new RenewalQueue() };
}

const thisRun = createApiRun();

export interface ApiClientOptions {
  /** The base address of the mode's server. */
  endpoint: string;
  store: StoreAccess;
  run?: ApiRun;
  fetch?: Fetch;
}

// Looked up at each request, so a fetch replaced after the client was made is the one used.
const globalFetch: Fetch = (input, init) => globalThis.fetch(input, init);

/**
 * A client whose requests pass, outermost first: the error step (forced sign-out, token renewal
 * and repeat, transport failures shown), the authorization header, persisted queries, and HTTP to
 * the endpoint followed by "/api".
 */
export function createApiClient({ endpoint, store, run = thisRun, fetch = globalFetch }: ApiClientOptions): ApiClient {
  const signOut = (identity: Identity) =>
    void forceSignOut(identity, { queue: run.renewals, store, clearCache: () => client.clearStore() });
  const renewal: RenewalContext = { queue: run.renewals, endpoint, fetch, state: () => store.getState(), signOut };
  const link = ApolloLink.from([
    createErrorStep({
      signOut: (operation) => signOut(identityOf(operation)),
      afterRenewal: (operation, repeat) => afterRenewal(renewal, operation, repeat),
      showTransportFailure: (message) => store.dispatch(showMsg({ type: 'error', desc: message })),
    }),
    createAuthorizationStep({
      current: () => currentIdentity(store.getState()),
      accessTokenOf: (identity) => tokensOf(identity, store.getState())?.accessToken,
      fallbackToken: apiSettings.fallbackToken,
    }),
    createPersistedQueryStep(run.persistedQueries),
    createHttpStep(`${endpoint}/api`, fetch),
  ]);
  const client: ApiClient = new ApolloClient({ link, cache: new InMemoryCache() });
  return client;
}

/** What a client is made from: a new source (another endpoint or user) gets a new client. */
export type ApiClientSource = ApiClientOptions;

const clients = new WeakMap<ApiClientSource, ApiClient>();

/** The one client of `source`, made with an empty cache the first time it is asked for. */
export function clientFor(source: ApiClientSource): ApiClient {
  let client = clients.get(source);
  if (!client) {
    client = createApiClient(source);
    clients.set(source, client);
  }
  return client;
}
