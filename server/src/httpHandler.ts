// The HTTP side: origins, the two GraphQL endpoints, the test levers, and one log line per request.
import { HeaderMap } from '@apollo/server';
import type { IncomingMessage, ServerResponse } from 'node:http';
import { readCredentials } from './auth.js';
import type { CentreConfig } from './config.js';
import { allowOriginHeaders, isAllowedOrigin, PREFLIGHT_HEADERS } from './cors.js';
import { replyText, type GraphqlServers } from './graphqlServers.js';
import { requestLogLine } from './requestLog.js';
import type { Endpoint } from './schema.js';
import type { Services } from './services.js';
import { handleTestControl, TEST_CONTROL_PREFIX } from './testControl.js';
import { answerUpdateRequest } from './updates.js';

const ENDPOINTS: Record<string, Endpoint> = { '/student/api': 'student', '/graduate/api': 'graduate' };
const MAX_BODY_BYTES = 1024 * 1024;

interface Reply {
  status: number;
  headers?: Record<string, string>;
  body: string | Buffer;
  /** The operation's name as the request gave it, for the log. */
  operationName?: unknown;
}

class HttpError extends Error {
  constructor(
    readonly status: number,
    message: string,
  ) {
    super(message);
  }
}

const jsonReply = (status: number, value: unknown): Reply => ({
  status,
  headers: { 'content-type': 'application/json; charset=utf-8' },
  body: JSON.stringify(value),
});

const errorReply = (status: number, message: string, code: string): Reply =>
  jsonReply(status, { errors: [{ message, extensions: { code } }] });

export function createRequestHandler(
  config: CentreConfig,
  services: Services,
  graphql: GraphqlServers,
  log: (line: string) => void,
): (request: IncomingMessage, response: ServerResponse) => void {
  const route = async (request: IncomingMessage, url: URL): Promise<Reply> => {
    const method = request.method ?? 'GET';
    const origin = request.headers.origin;
    if (origin !== undefined && !isAllowedOrigin(origin, config.appOrigins)) {
      // Named in the log so a page that should be let in shows what to add to ZINTARO_APP_ORIGIN.
      log(`refused origin ${JSON.stringify(origin.slice(0, 200))}`);
      return errorReply(403, 'This origin may not call the centre.', 'FORBIDDEN');
    }
    const cors = origin === undefined ? {} : allowOriginHeaders(origin);
    if (method === 'OPTIONS') return { status: 204, headers: { ...cors, ...PREFLIGHT_HEADERS }, body: '' };

    const endpoint = ENDPOINTS[url.pathname];
    if (endpoint) {
      const reply = await answerGraphql(graphql[endpoint], request, url, method, services, config.fallbackToken);
      return { ...reply, headers: { ...reply.headers, ...cors } };
    }
    if (config.testControl && url.pathname.startsWith(TEST_CONTROL_PREFIX)) {
      const body = method === 'POST' ? parseJson(await readBody(request)) : undefined;
      const { status, body: answer } = await handleTestControl(services, method, url, body);
      const reply = jsonReply(status, answer);
      return { ...reply, headers: { ...reply.headers, ...cors } };
    }
    if (method === 'GET') {
      const update = answerUpdateRequest(config.dataDir, url.pathname, requestOrigin(request, config.port));
      if (update) return update;
    }
    return errorReply(404, 'Not found.', 'NOT_FOUND');
  };

  return (request, response) => {
    const started = performance.now();
    const url = requestUrl(request.url);
    (url ? route(request, url) : Promise.resolve(errorReply(400, 'The request target is malformed.', 'BAD_REQUEST')))
      .catch((error: unknown): Reply => {
        if (error instanceof HttpError) return errorReply(error.status, error.message, 'BAD_REQUEST');
        log(`internal error: ${error instanceof Error ? (error.stack ?? error.message) : String(error)}`);
        return errorReply(500, 'Internal server error', 'INTERNAL_SERVER_ERROR');
      })
      .then((reply) => {
        response.writeHead(reply.status, reply.headers);
        response.end(reply.body);
        const path = url?.pathname ?? '-';
        log(
          requestLogLine({
            method: request.method ?? '-',
            path,
            operationName: reply.operationName,
            status: reply.status,
            durationMs: performance.now() - started,
            replyBody: ENDPOINTS[path] && typeof reply.body === 'string' ? reply.body : undefined,
          }),
        );
      })
      .catch(() => response.destroy());
  };
}

// The address the client used, for links back to this server; anything odd in Host is ignored.
function requestOrigin(request: IncomingMessage, port: number): string {
  const host = request.headers.host;
  return `http://${host && /^[A-Za-z0-9.:[\]-]{1,255}$/.test(host) ? host : `127.0.0.1:${port}`}`;
}

function requestUrl(target: string | undefined): URL | null {
  try {
    return new URL(target ?? '/', 'http://centre.invalid');
  } catch {
    return null;
  }
}

async function answerGraphql(
  server: GraphqlServers[Endpoint],
  request: IncomingMessage,
  url: URL,
  method: string,
  services: Services,
  fallbackToken: string,
): Promise<Reply> {
  const headers = new HeaderMap();
  for (const [name, value] of Object.entries(request.headers)) {
    if (value !== undefined) headers.set(name, Array.isArray(value) ? value.join(', ') : value);
  }
  const text = method === 'POST' ? await readBody(request) : '';
  const body = (headers.get('content-type') ?? '').includes('application/json') ? parseJson(text) : text;
  const operationName =
    typeof body === 'object' && body !== null ? (body as { operationName?: unknown }).operationName : url.searchParams.get('operationName');
  const credentials = readCredentials(headers.get('authorization'), fallbackToken);
  const response = await server.executeHTTPGraphQLRequest({
    httpGraphQLRequest: { method, headers, search: url.search, body },
    context: async () => ({ services, credentials }),
  });
  const replyHeaders: Record<string, string> = {};
  for (const [name, value] of response.headers) replyHeaders[name] = value;
  return { status: response.status ?? 200, headers: replyHeaders, body: await replyText(response), operationName };
}

async function readBody(request: IncomingMessage): Promise<string> {
  const chunks: Buffer[] = [];
  let size = 0;
  for await (const chunk of request) {
    size += (chunk as Buffer).length;
    if (size > MAX_BODY_BYTES) throw new HttpError(413, 'The request body is too large.');
    chunks.push(chunk as Buffer);
  }
  return Buffer.concat(chunks).toString('utf8');
}

function parseJson(text: string): unknown {
  if (text === '') return undefined;
  try {
    return JSON.parse(text);
  } catch {
    throw new HttpError(400, 'The request body is not valid JSON.');
  }
}
