import { createContext, createElement, use, type ComponentType, type FunctionComponent } from 'react';
import type { RootState } from '../store';

/** A screen whose code is read when it is first shown, or earlier when asked to. */
export interface LazyScreen<P extends object = object> extends FunctionComponent<P> {
  /** Reads the screen's code; settles once it can be drawn without waiting (or has failed to load). */
  load(): Promise<void>;
  /** Whether the code is in and drawing the screen waits for nothing. */
  readonly loaded: boolean;
  /**
   * Reads the code ahead of need, unless the page is offline: in a browser an offline read fails,
   * and the page keeps that failure for the screen's script and every script it shares.
   */
  readAhead(): void;
}

/** The screen's code could not be read: the page is older or newer than the program's files. */
export class ScreenCodeMissing extends Error {
  override name = 'ScreenCodeMissing';
}

function isLazyScreen(type: unknown): type is LazyScreen {
  return typeof type === 'function' && 'load' in type && 'loaded' in type;
}

/** A component whose code is read in pieces: which of them drawing it in `state` waits for. */
export interface DrawnFromPieces {
  codeNeeded(state: RootState): readonly LazyScreen[];
}

function isDrawnFromPieces(type: unknown): type is DrawnFromPieces {
  return typeof type === 'function' && 'codeNeeded' in type && typeof type.codeNeeded === 'function';
}

/** The lazily read screens that drawing an element of `type` in `state` would wait for. */
export function codeNeededBy(type: unknown, state: RootState): readonly LazyScreen[] {
  if (isLazyScreen(type)) return [type];
  return isDrawnFromPieces(type) ? type.codeNeeded(state) : [];
}

/**
 * `load` gives the screen's component. Drawn before its code is in, the screen suspends; once the
 * code is in it draws at once, as any other component, with no frame lost to the wait. A failed
 * load throws a ScreenCodeMissing to the nearest error boundary from then on: the page keeps a
 * module it could not read as failed, so only loading the page again can read it.
 */
export function lazyScreen<P extends object>(load: () => Promise<ComponentType<P>>): LazyScreen<P> {
  let component: ComponentType<P> | undefined;
  let loading: Promise<ComponentType<P>> | undefined;
  const start = () => {
    loading ??= load().then(
      (loaded) => (component = loaded),
      (cause: unknown) => {
        throw new ScreenCodeMissing(String(cause), { cause });
      },
    );
    return loading;
  };
  const Screen = (props: P) => createElement(component ?? use(start()), props);
  const loadScreen = () => start().then(() => undefined, () => undefined);
  return Object.defineProperties(Screen, {
    load: { value: loadScreen },
    loaded: { get: () => component !== undefined },
    readAhead: { value: () => void (navigator.onLine && loadScreen()) },
  }) as LazyScreen<P>;
}

/**
 * Settles once the screens that `path` shows are read, whichever user is signed in by then. A
 * store change that goes with a navigation (a sign-out, then the students list) waits for it: made
 * first, it would let a guard of the old screen lead elsewhere while the new screen's code is read.
 */
export const ScreenCodeReady = createContext<(path: string) => Promise<void>>(() => Promise.resolve());
