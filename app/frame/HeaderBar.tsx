import type { ReactNode } from 'react';
import './HeaderBar.css';

/** The page's top row: items pushed to both ends. */
export function HeaderBar({ children }: { children?: ReactNode }) {
  return <header className="header-bar">{children}</header>;
}
