import { useEffect, useRef } from 'react';

/**
 * Calls `handler` for every key pressed anywhere in the window while the calling component is
 * shown; the handler of the latest render is the one called, so it sees the current answer.
 */
export function useWindowKey(handler: (event: KeyboardEvent) => void): void {
  const latest = useRef(handler);
  useEffect(() => {
    latest.current = handler;
  });
  useEffect(() => {
    const listener = (event: KeyboardEvent) => latest.current(event);
    window.addEventListener('keydown', listener);
    return () => window.removeEventListener('keydown', listener);
  }, []);
}

/** Calls `handler` on Enter anywhere in the window while the calling component is shown. */
export function useEnterKey(handler: () => void): void {
  useWindowKey((event) => {
    if (event.key === 'Enter') handler();
  });
}
