import type { ReactNode } from 'react';
import { ApiClientProvider } from '../../api/client';

/** Gives every screen the server's GraphQL client, made anew when the mode's endpoint or the user changes. */
export function GraphqlClientLayer({ children }: { children?: ReactNode }) {
  return <ApiClientProvider>{children}</ApiClientProvider>;
}
