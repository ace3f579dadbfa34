// At most one token renewal runs at a time for each sign-in; its requests that meet an expired
// token wait for it.
import { Observable, type FetchResult, type ObservableSubscription, type Operation } from '@apollo/client';
import { addTypenameToDocument, print } from '@apollo/client/utilities';
import { errorCodeOf, errorsOfBody } from './graphqlErrors';
import type { Fetch } from './link/httpStep';
import { REFRESH_ACCESS_TOKEN_V2 } from './operations';
import { identityKey, keepRenewedTokens, tokensOf, type Identity, type SignInState } from './identity';
import { identityOf, type SigningContext } from './link/authorizationStep';

type Release = (accessToken: string) => void;

interface Renewal {
  /** Set while a renewal request is on its way. */
  mark?: object;
  waiting: Set<Release>;
}

/**
 * The renewals in progress and the requests waiting for them, one of each per identity (its key);
 * lasts the whole run.
 */
export class RenewalQueue {
  private renewals = new Map<unknown, Renewal>();

  /** Queues `release` until the identity's renewal succeeds; the returned function takes it off again. */
  join(key: unknown, release: Release): () => void {
    this.renewalOf(key).waiting.add(release);
    return () => {
      this.renewals.get(key)?.waiting.delete(release);
      this.tidy(key);
    };
  }

  /** Marks a renewal in progress and returns its mark, or nothing when one already runs. */
  start(key: unknown): object | undefined {
    const renewal = this.renewalOf(key);
    if (renewal.mark) return undefined;
    renewal.mark = {};
    return renewal.mark;
  }

  /** False once a sign-out has dropped the renewal this mark belongs to. */
  isCurrent(key: unknown, mark: object): boolean {
    return this.renewals.get(key)?.mark === mark;
  }

  releaseAll(key: unknown, accessToken: string): void {
    const renewal = this.renewals.get(key);
    if (!renewal) return;
    const released = [...renewal.waiting];
    renewal.waiting.clear();
    released.forEach((release) => release(accessToken));
  }

  end(key: unknown, mark: object): void {
    const renewal = this.renewals.get(key);
    if (renewal?.mark === mark) renewal.mark = undefined;
    this.tidy(key);
  }

  /** The identity's waiting requests yield nothing at all; no renewal of it is in progress any more. */
  abandon(key: unknown): void {
    this.renewals.delete(key);
  }

  private renewalOf(key: unknown): Renewal {
    let renewal = this.renewals.get(key);
    if (!renewal) {
      renewal = { waiting: new Set() };
      this.renewals.set(key, renewal);
    }
    return renewal;
  }

  private tidy(key: unknown): void {
    const renewal = this.renewals.get(key);
    if (renewal && !renewal.mark && renewal.waiting.size === 0) this.renewals.delete(key);
  }
}

export interface RenewalContext {
  queue: RenewalQueue;
  /** The base address of the server; the request goes to it followed by "/api". */
  endpoint: string;
  fetch: Fetch;
  state(): SignInState;
  signOut(identity: Identity): void;
}

/**
 * Waits for a renewal of the identity `operation` was sent for (starting one if none runs), then
 * subscribes the caller to `repeat`, which goes out with the renewed access token. Nothing when
 * that sign-in has ended and left no refresh token to renew with.
 */
export function afterRenewal(
  context: RenewalContext,
  operation: Operation,
  repeat: () => Observable<FetchResult>,
): Observable<FetchResult> | undefined {
  const identity = identityOf(operation);
  const tokens = tokensOf(identity, context.state());
  if (!tokens) return undefined;
  return new Observable<FetchResult>((observer) => {
    let repeated: ObservableSubscription | undefined;
    const leave = context.queue.join(identityKey(identity), (accessToken) => {
      operation.setContext({ renewedAccessToken: accessToken } satisfies SigningContext);
      repeated = repeat().subscribe(observer);
    });
    void renewAccessToken(context, identity, tokens.refreshToken ?? null);
    return () => {
      leave();
      repeated?.unsubscribe();
    };
  });
}

interface TokenPair {
  accessToken: string;
  refreshToken: string;
}

async function renewAccessToken(context: RenewalContext, identity: Identity, refreshToken: string | null): Promise<void> {
  const { queue } = context;
  const key = identityKey(identity);
  const mark = queue.start(key);
  if (!mark) return;
  try {
    const tokens = await requestNewTokens(context, refreshToken);
    // A sign-out meanwhile has ended this renewal; its tokens must not sign anybody in again.
    if (!queue.isCurrent(key, mark)) return;
    if (!tokens) {
      context.signOut(identity);
      return;
    }
    keepRenewedTokens(identity, context.state(), tokens);
    queue.releaseAll(key, tokens.accessToken);
  } finally {
    queue.end(key, mark);
  }
}

const REFUSALS = ['EXPIRED_TOKEN', 'UNAUTHORIZED'];
const renewalText = print(addTypenameToDocument(REFRESH_ACCESS_TOKEN_V2));

// Outside the client: no authorization, no persisted query. Every failure, a refusal or no usable
// reply alike, gives nothing.
async function requestNewTokens({ endpoint, fetch }: RenewalContext, refreshToken: string | null): Promise<TokenPair | undefined> {
  let body: unknown;
  try {
    const response = await fetch(`${endpoint}/api`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({
        operationName: 'REFRESH_ACCESS_TOKEN_V2',
        variables: { refreshToken },
        query: renewalText,
      }),
    });
    body = await response.json();
  } catch {
    return undefined;
  }
  const [firstError] = errorsOfBody(body);
  if (firstError && REFUSALS.includes(errorCodeOf(firstError))) return undefined;
  return renewedTokensIn(body);
}

function renewedTokensIn(body: unknown): TokenPair | undefined {
  const renewed = (body as { data?: { refreshAccessTokenV2?: Partial<TokenPair> } } | null)?.data
    ?.refreshAccessTokenV2;
  if (typeof renewed?.accessToken !== 'string' || typeof renewed.refreshToken !== 'string') return undefined;
  return { accessToken: renewed.accessToken, refreshToken: renewed.refreshToken };
}
