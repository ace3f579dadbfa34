import { type ReactNode, useEffect, useRef } from 'react';
import { hostAvailable } from '../../host/bridge';
import { updateAtStart } from '../../host/selfUpdate';

/** Runs once when the application is first shown: the start-up update check. */
export function FirstShowLayer({ children }: { children?: ReactNode }) {
  // Strict mode runs the effect twice; the ref keeps it to one check.
  const started = useRef(false);
  useEffect(() => {
    if (started.current || !hostAvailable()) return;
    started.current = true;
    void updateAtStart();
  }, []);
  return children;
}
