// One Apollo Server per endpoint, each with its own schema and its own cache of persisted queries.
import { ApolloServer, type HTTPGraphQLResponse } from '@apollo/server';
import { ApolloServerErrorCode, unwrapResolverError } from '@apollo/server/errors';
import { ApolloServerPluginLandingPageDisabled } from '@apollo/server/plugin/disabled';
import type { GraphQLFormattedError } from 'graphql';
import type { CentreConfig } from './config.js';
import { SCHEMAS, type Endpoint, type RequestContext } from './schema.js';

export type GraphqlServers = Record<Endpoint, ApolloServer<RequestContext>>;

export async function startGraphqlServers(config: CentreConfig, log: (line: string) => void): Promise<GraphqlServers> {
  const logger = {
    debug: () => {},
    info: () => {},
    warn: (message: unknown) => log(`graphql warning: ${String(message)}`),
    error: (message: unknown) => log(`graphql error: ${String(message)}`),
  };
  const start = async (endpoint: Endpoint) => {
    const server = new ApolloServer<RequestContext>({
      ...SCHEMAS[endpoint],
      // Automatic persisted queries; when they are off, a hash gets PERSISTED_QUERY_NOT_SUPPORTED.
      persistedQueries: config.persistedQueries ? {} : false,
      includeStacktraceInErrorResponses: false,
      formatError: (formatted, error) => maskInternalError(formatted, error, log),
      plugins: [ApolloServerPluginLandingPageDisabled()],
      logger,
    });
    await server.start();
    return server;
  };
  return { student: await start('student'), graduate: await start('graduate') };
}

/**
 * A fault of the server itself (an exception, not a GraphQL error) is logged, and the caller learns
 * only that it happened. Told by the tag rather than by class, as a test runner may load graphql twice.
 */
function maskInternalError(
  formatted: GraphQLFormattedError,
  error: unknown,
  log: (line: string) => void,
): GraphQLFormattedError {
  const cause = unwrapResolverError(error);
  if (Object.prototype.toString.call(cause) === '[object GraphQLError]') return formatted;
  log(`internal error: ${cause instanceof Error ? (cause.stack ?? cause.message) : String(cause)}`);
  return { message: 'Internal server error', extensions: { code: ApolloServerErrorCode.INTERNAL_SERVER_ERROR } };
}

export async function replyText(response: HTTPGraphQLResponse): Promise<string> {
  if (response.body.kind === 'complete') return response.body.string;
  let text = '';
  for await (const chunk of response.body.asyncIterator) text += chunk;
  return text;
}
