// Failures as the program reads them: a GraphQL error whose extensions.code names the case.
import { GraphQLError } from 'graphql';

export type ErrorCode =
  | 'NOT_FOUND'
  | 'BAD_CREDENTIALS'
  | 'BAD_CODE'
  | 'ALREADY_REGISTERED'
  | 'NOT_REGISTERED'
  | 'INVALID_CODE'
  | 'NOT_ACTIVATED'
  | 'CODE_EXPIRED'
  | 'UNAUTHORIZED'
  | 'FORBIDDEN'
  | 'INVALID_TOKEN'
  | 'EXPIRED_TOKEN'
  | 'BAD_USER_INPUT';

export function fail(code: ErrorCode, message: string): GraphQLError {
  return new GraphQLError(message, { extensions: { code } });
}
