// At most one token renewal runs at a time; requests that meet an expired token wait for it.
import { Observable, type FetchResult, type ObservableSubscription } from '@apollo/client';
import { addTypenameToDocument, print } from '@apollo/client/utilities';
import { errorCodeOf, errorsOfBody } from './graphqlErrors';
import type { Fetch } from './link/httpStep';
import { REFRESH_ACCESS_TOKEN_V2 } from './operations';
import {
  clearPendingStudentId,
  readRefreshToken,
  setAccessToken,
  updateStudentTokens,
  writeRefreshToken,
} from './tokenStore';

/** The renewal in progress and the requests waiting for it; lasts the whole run. */
export class RenewalQueue {
  private waiting = new Set<() => void>();
  private current: object | undefined;

  /** Queues `release` until a renewal succeeds; the returned function takes it off again. */
  join(release: () => void): () => void {
    this.waiting.add(release);
    return () => this.waiting.delete(release);
  }

  /** Marks a renewal in progress and returns its mark, or nothing when one already runs. */
  start(): object | undefined {
    if (this.current) return undefined;
    this.current = {};
    return this.current;
  }

  /** False once a sign-out has dropped the renewal this mark belongs to. */
  isCurrent(mark: object): boolean {
    return this.current === mark;
  }

  releaseAll(): void {
    const released = [...this.waiting];
    this.waiting.clear();
    released.forEach((release) => release());
  }

  end(mark: object): void {
    if (this.current === mark) this.current = undefined;
  }

  /** The waiting requests yield nothing at all; no renewal is in progress any more. */
  abandon(): void {
    this.waiting.clear();
    this.current = undefined;
  }
}

export interface RenewalContext {
  queue: RenewalQueue;
  /** The base address of the server; the request goes to it followed by "/api". */
  endpoint: string;
  fetch: Fetch;
  /** The student whose entry in the student token map holds the tokens in use. */
  studentInUse(): string | undefined;
  signOut(): void;
}

/** Waits for a renewal (starting one if none runs), then subscribes the caller to `repeat`. */
export function afterRenewal(context: RenewalContext, repeat: () => Observable<FetchResult>): Observable<FetchResult> {
  return new Observable<FetchResult>((observer) => {
    let repeated: ObservableSubscription | undefined;
    const leave = context.queue.join(() => {
      repeated = repeat().subscribe(observer);
    });
    void renewAccessToken(context);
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

async function renewAccessToken(context: RenewalContext): Promise<void> {
  const { queue } = context;
  const mark = queue.start();
  if (!mark) return;
  try {
    const tokens = await requestNewTokens(context);
    // A sign-out meanwhile has ended this renewal; its tokens must not sign anybody in again.
    if (!queue.isCurrent(mark)) return;
    if (!tokens) {
      context.signOut();
      return;
    }
    setAccessToken(tokens.accessToken);
    writeRefreshToken(tokens.refreshToken);
    const id = context.studentInUse();
    if (id) updateStudentTokens(id, tokens);
    queue.releaseAll();
    clearPendingStudentId();
  } finally {
    queue.end(mark);
  }
}

const REFUSALS = ['EXPIRED_TOKEN', 'UNAUTHORIZED'];
const renewalText = print(addTypenameToDocument(REFRESH_ACCESS_TOKEN_V2));

// Outside the client: no authorization, no persisted query. Every failure, a refusal or no usable
// reply alike, gives nothing.
async function requestNewTokens({ endpoint, fetch }: RenewalContext): Promise<TokenPair | undefined> {
  let body: unknown;
  try {
    const response = await fetch(`${endpoint}/api`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({
        operationName: 'REFRESH_ACCESS_TOKEN_V2',
        variables: { refreshToken: readRefreshToken() },
        query: renewalText,
      }),
    });
    body = await response.json();
  } catch {
    return undefined;
  }
  const [firstError] = errorsOfBody(body);
  if (firstError && REFUSALS.includes(errorCodeOf(firstError))) return undefined;
  return tokensOf(body);
}

function tokensOf(body: unknown): TokenPair | undefined {
  const renewed = (body as { data?: { refreshAccessTokenV2?: Partial<TokenPair> } } | null)?.data
    ?.refreshAccessTokenV2;
  if (typeof renewed?.accessToken !== 'string' || typeof renewed.refreshToken !== 'string') return undefined;
  return { accessToken: renewed.accessToken, refreshToken: renewed.refreshToken };
}
