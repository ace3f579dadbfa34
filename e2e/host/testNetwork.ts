// The real-host tests' own network. The test build of the host sends every web request of its view
// through this file's proxy: requests for the app's centre address go to a stand-in centre of this
// test file (its own port, a fresh database with the demo data), anything else is refused and
// recorded, and each test fails when something was (see setup.ts). So no test reaches a centre a
// developer runs on the address built into the app.
import { mkdtempSync, rmSync } from 'node:fs';
import { createServer, request as forward, type IncomingMessage, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  APP_CENTRE_ORIGIN,
  type CentreServer,
  startCentreServer,
  stopCentreServer,
} from '../shared/centreServer';

export interface TestNetwork {
  /** http://127.0.0.1:<port> of the proxy, for ZINTARO_TEST_PROXY. */
  proxy: string;
  centre: CentreServer;
  /** The centre's data folder: its database and the update it offers. */
  dataDir: string;
}

let network: Promise<TestNetwork> | undefined;
let closing: (() => Promise<void>) | undefined;
let escaped: string[] = [];

/** This test file's network, started on first use. */
export function testNetwork(): Promise<TestNetwork> {
  network ??= start();
  return network;
}

/** Requests refused since the last call, as "METHOD address"; the list starts afresh. */
export function takeEscapes(): string[] {
  const taken = escaped;
  escaped = [];
  return taken;
}

export async function closeTestNetwork(): Promise<void> {
  await closing?.();
  network = closing = undefined;
}

async function start(): Promise<TestNetwork> {
  const dataDir = mkdtempSync(join(tmpdir(), 'zintaro-centre-host-'));
  const centre = await startCentreServer(dataDir);
  const reset = await fetch(`${centre.url}/__test/reset`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: '{}',
  });
  if (!reset.ok) throw new Error(`the centre did not put its demo data in (${reset.status})`);
  const proxy = await listen(proxyTo(centre.url));
  closing = async () => {
    proxy.closeAllConnections();
    await new Promise((done) => proxy.close(done));
    await stopCentreServer(centre.process);
    rmSync(dataDir, { recursive: true, force: true });
  };
  return { proxy: `http://127.0.0.1:${(proxy.address() as AddressInfo).port}`, centre, dataDir };
}

function refuse(request: IncomingMessage, address: string) {
  escaped.push(`${request.method} ${address}`);
}

function proxyTo(centreUrl: string): Server {
  const server = createServer((request, response) => {
    // A proxy is asked with the whole address: "POST http://127.0.0.1:4000/student/api".
    const address = request.url ?? '';
    if (!address.startsWith(`${APP_CENTRE_ORIGIN}/`)) {
      refuse(request, address);
      response.writeHead(403, { 'content-type': 'text/plain' }).end('not the test centre');
      return;
    }
    const { 'proxy-connection': _, ...headers } = request.headers;
    const onward = forward(
      centreUrl + address.slice(APP_CENTRE_ORIGIN.length),
      { method: request.method, headers: { ...headers, host: new URL(centreUrl).host } },
      (answer) => {
        response.writeHead(answer.statusCode ?? 502, answer.headers);
        answer.pipe(response);
      },
    );
    onward.on('error', () => response.destroy());
    request.pipe(onward);
  });
  // Secure addresses and upgrades come as tunnels: none is let through.
  server.on('connect', (request, socket) => {
    refuse(request, request.url ?? '');
    socket.end('HTTP/1.1 403 Forbidden\r\n\r\n');
  });
  server.on('upgrade', (request, socket) => {
    refuse(request, request.url ?? '');
    socket.destroy();
  });
  return server;
}

function listen(server: Server): Promise<Server> {
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(0, '127.0.0.1', () => done(server));
  });
}
