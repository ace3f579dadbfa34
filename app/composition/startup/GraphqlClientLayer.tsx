import type { ReactNode } from 'react';
import { ApiClientSourceProvider } from '../../api/clientSource';

/**
 * Gives every screen the server's GraphQL client, made anew when the mode's endpoint or the user
 * changes; the client and its library are read when the first request is made.
 */
export function GraphqlClientLayer({ children }: { children?: ReactNode }) {
  return <ApiClientSourceProvider>{children}</ApiClientSourceProvider>;
}
