import type { PersistConfig, Storage } from 'redux-persist';
import type { SlicesState } from './rootReducer';

/**
 * Each stored member replaces its slice whole: no merging, no defaults filled in. Members that
 * name no slice are dropped here; redux-persist's own reconciler would copy them into the state,
 * where the slice combiner warns about them and they would be saved again.
 */
export function replaceStoredSlices(
  inbound: Record<string, unknown>,
  _original: SlicesState,
  reduced: SlicesState,
): SlicesState {
  const next: Record<string, unknown> = { ...reduced };
  for (const [name, value] of Object.entries(inbound)) {
    if (Object.hasOwn(reduced, name)) next[name] = value;
  }
  return next as SlicesState;
}

/**
 * Stored under "persist:" + key. No migration is configured, so the stored version is never
 * compared; a restore still unfinished after the timeout ends without changing any slice.
 */
export function persistConfig(storage: Storage): PersistConfig<SlicesState> {
  return {
    key: 'zintaro-math',
    version: 4,
    timeout: 5000,
    storage,
    stateReconciler: replaceStoredSlices,
  };
}
