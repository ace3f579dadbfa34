import type { ReactNode } from 'react';

/** Gives every screen the server's GraphQL client; passes its children through until that lands. */
export function GraphqlClientLayer({ children }: { children?: ReactNode }) {
  return children;
}
