// Levers for end-to-end tests, served under /__test/ only when ZINTARO_SERVER_TEST_CONTROL=1:
// read what the centre mailed and recorded, make tokens and codes run out, turn accounts away,
// and put the demo data back.
import { seedDemoData } from './seed.js';
import type { Services } from './services.js';
import type { Account, TokenKind } from './sessions.js';

export const TEST_CONTROL_PREFIX = '/__test/';

export interface ControlReply {
  status: number;
  body: unknown;
}

type Body = Record<string, unknown>;

const KINDS: readonly Account['kind'][] = ['graduate', 'student', 'teacher'];
const TOKEN_KINDS: readonly TokenKind[] = ['access', 'refresh'];

class ControlError extends Error {
  constructor(
    readonly status: number,
    message: string,
  ) {
    super(message);
  }
}

/** The account named by `kind` and `login` (a student's code, anyone else's e-mail). */
function accountOf(services: Services, body: Body): Account {
  const { kind, login } = body;
  if (!KINDS.includes(kind as Account['kind']) || typeof login !== 'string') {
    throw new ControlError(400, 'expected { kind: "graduate" | "student" | "teacher", login: code or e-mail }');
  }
  const account = services.accounts.bySignInName(kind as Account['kind'], login);
  if (!account) throw new ControlError(404, `no ${kind} signs in as ${login}`);
  return account;
}

const ROUTES: Record<string, (services: Services, body: Body, query: URLSearchParams) => unknown> = {
  'GET outbox': (services, _body, query) => services.outbox.list(query.get('to') ?? undefined),
  'GET activity-log': (services) => services.activityLog.list(),
  'POST reset': async (services) => {
    await seedDemoData(services);
    return { reset: true };
  },
  'POST expire-tokens': (services, body) => {
    const tokens = body.tokens ?? 'access';
    if (!TOKEN_KINDS.includes(tokens as TokenKind)) throw new ControlError(400, 'tokens is "access" or "refresh"');
    return { sessions: services.sessions.expireAccount(accountOf(services, body), tokens as TokenKind) };
  },
  'POST revoke-tokens': (services, body) => ({ sessions: services.sessions.revokeAccount(accountOf(services, body)) }),
  'POST expire-codes': (services, body) => {
    if (typeof body.email !== 'string') throw new ControlError(400, 'expected { email }');
    return { codes: services.outbox.expireCodes(body.email) };
  },
  'POST disable': (services, body) => {
    const disabled = body.disabled ?? true;
    if (typeof disabled !== 'boolean') throw new ControlError(400, 'disabled is true or false');
    services.accounts.setDisabled(accountOf(services, body), disabled);
    return { disabled };
  },
};

export async function handleTestControl(
  services: Services,
  method: string,
  url: URL,
  body: unknown,
): Promise<ControlReply> {
  const route = ROUTES[`${method} ${url.pathname.slice(TEST_CONTROL_PREFIX.length)}`];
  if (!route) return { status: 404, body: { error: 'no such control' } };
  const fields = typeof body === 'object' && body !== null ? (body as Body) : {};
  try {
    return { status: 200, body: await route(services, fields, url.searchParams) };
  } catch (error) {
    if (error instanceof ControlError) return { status: error.status, body: { error: error.message } };
    throw error;
  }
}
