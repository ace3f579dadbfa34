import type { PersistConfig, Storage } from 'redux-persist';
import { rootReducer, type SlicesState } from './rootReducer';
import { storedSliceReaders } from './storedShapes';

const defaults: SlicesState = rootReducer(undefined, { type: 'persist/defaults' });

function isSliceName(name: string): name is keyof SlicesState {
  return Object.hasOwn(storedSliceReaders, name);
}

/**
 * Each stored member replaces its slice whole: no merging, no defaults filled in. A member that
 * does not fit its slice's shape gives the slice its defaults, and damaged records inside the
 * student list or the statistics are left out, so a damaged value can never break a screen. The
 * log names the member only: its value may hold a child's name. Members that name no slice are
 * dropped here; redux-persist's own reconciler would copy them into the state, where the slice
 * combiner warns about them and they would be saved again.
 */
export function replaceStoredSlices(
  inbound: Record<string, unknown>,
  _original: SlicesState,
  reduced: SlicesState,
): SlicesState {
  const next: Record<string, unknown> = { ...reduced };
  for (const [name, stored] of Object.entries(inbound)) {
    if (!isSliceName(name)) continue;
    const restored = storedSliceReaders[name](stored);
    if (restored === null) {
      console.warn(`restore: stored "${name}" does not fit its slice; the defaults are used`);
      next[name] = defaults[name];
      continue;
    }
    if (restored.dropped > 0) {
      console.warn(`restore: ${restored.dropped} damaged record(s) of stored "${name}" left out`);
    }
    next[name] = restored.value;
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
