import { useCallback, useRef, useState } from 'react';

/**
 * Marks a screen's request as running. `begin` refuses while one runs, so a second submit (Enter
 * pressed twice, a click during the request) sends nothing.
 */
export function useInProgress() {
  const running = useRef(false);
  const [busy, setBusy] = useState(false);
  const begin = useCallback(() => {
    if (running.current) return false;
    running.current = true;
    setBusy(true);
    return true;
  }, []);
  const end = useCallback(() => {
    running.current = false;
    setBusy(false);
  }, []);
  return { busy, begin, end };
}
