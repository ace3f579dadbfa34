// The stand-in centre as one running server: database, services, GraphQL endpoints and HTTP.
import { createServer } from 'node:http';
import type { AddressInfo } from 'node:net';
import { systemClock, type Clock } from './clock.js';
import type { CentreConfig } from './config.js';
import { openDatabase } from './database.js';
import { startGraphqlServers } from './graphqlServers.js';
import { createRequestHandler } from './httpHandler.js';
import type { Mail } from './outbox.js';
import { createServices, type Services } from './services.js';

export interface CentreOptions {
  clock?: Clock;
  /** Receives every line the server writes: requests, mail, faults. */
  log?: (line: string) => void;
}

export interface RunningCentre {
  /** http://127.0.0.1:<port> */
  url: string;
  port: number;
  services: Services;
  close(): Promise<void>;
}

export function mailLine(mail: Mail): string {
  return `mail to ${mail.recipient}: ${mail.body}`;
}

export async function startCentre(config: CentreConfig, options: CentreOptions = {}): Promise<RunningCentre> {
  const log = options.log ?? ((line: string) => console.log(line));
  const db = openDatabase(config.dataDir);
  const services = createServices(db, config, options.clock ?? systemClock, (mail) => log(mailLine(mail)));
  // What can no longer be used is not kept; sign-ins and new codes clear it away as they come, too.
  services.sessions.purgeEnded();
  services.outbox.purgeClosedCodes();
  const graphql = await startGraphqlServers(config, log);
  const server = createServer(createRequestHandler(config, services, graphql, log));
  await new Promise<void>((resolve, reject) => {
    server.once('error', reject);
    server.listen(config.port, '127.0.0.1', resolve);
  });
  const { port } = server.address() as AddressInfo;
  return {
    url: `http://127.0.0.1:${port}`,
    port,
    services,
    close: async () => {
      await new Promise<void>((resolve) => {
        server.close(() => resolve());
        server.closeAllConnections();
      });
      await Promise.all([graphql.student.stop(), graphql.graduate.stop()]);
      db.close();
    },
  };
}
