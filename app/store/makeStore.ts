import { configureStore, type Reducer, type UnknownAction } from '@reduxjs/toolkit';
import {
  FLUSH,
  PAUSE,
  PERSIST,
  PURGE,
  REGISTER,
  REHYDRATE,
  persistReducer,
  persistStore,
  type Storage,
} from 'redux-persist';
import type { PersistPartial } from 'redux-persist/es/persistReducer';
// The ES build: the bundler loses the default export of the CommonJS one.
import createWebStorage from 'redux-persist/es/storage/createWebStorage';
import { persistConfig } from './persistence';
import { rootReducer, type SlicesState } from './rootReducer';

export type RootState = SlicesState & PersistPartial;

/** A storage that keeps nothing: a store made with it starts from its given state and is forgotten with it. */
export const NO_STORAGE: Storage = {
  getItem: () => Promise.resolve(null),
  setItem: () => Promise.resolve(),
  removeItem: () => Promise.resolve(),
};

/**
 * Creates the store and starts restoring it at once; nothing waits for the restore. The storage
 * defaults to local storage, which is tested once here and replaced by a no-op storage (the store
 * then works in memory) when it cannot be used.
 */
export function makeStore(
  preloadedState?: Partial<RootState>,
  storage: Storage = createWebStorage('local'),
) {
  // The persisting wrapper hands the state on to the slice combiner, which fills in every slice a
  // partial state lacks; its typings only lose that.
  const reducer = persistReducer(persistConfig(storage), rootReducer) as Reducer<
    RootState,
    UnknownAction,
    Partial<RootState>
  >;
  const store = configureStore({
    reducer,
    preloadedState,
    middleware: (getDefaultMiddleware) =>
      getDefaultMiddleware({
        // Persistence actions carry callbacks and errors by design.
        serializableCheck: { ignoredActions: [FLUSH, REHYDRATE, PAUSE, PERSIST, PURGE, REGISTER] },
      }),
  });
  const persistor = persistStore(store);
  return { store, persistor };
}

export type AppStore = ReturnType<typeof makeStore>['store'];
export type AppDispatch = AppStore['dispatch'];
