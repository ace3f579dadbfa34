import type { ReactNode } from 'react';

/** Runs once when the application is first shown; the start-up update check goes here. */
export function FirstShowLayer({ children }: { children?: ReactNode }) {
  return children;
}
