import { createContext, createElement, use, type ComponentType, type FunctionComponent } from 'react';
import type { RootState } from '../store';

/** A screen whose code is read when it is first shown, or earlier when asked to. */
export interface LazyScreen<P extends object = object> extends FunctionComponent<P> {
  /** Reads the screen's code; settles once it can be drawn without waiting (or has failed to load). */
  load(): Promise<void>;
  /** Whether the code is in and drawing the screen waits for nothing. */
  readonly loaded: boolean;
  /**
   * Reads the code ahead of need and decodes the pictures the screen draws in `state`, unless the
   * page is offline: in a browser an offline read fails, and the page keeps that failure for the
   * screen's script and every script it shares.
   */
  readAhead(state: RootState): void;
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

// Pictures decoded ahead, held so that the page keeps their decoded frames for when they are drawn.
const decodedAhead = new Map<string, HTMLImageElement>();

/**
 * Decodes pictures beside the page's thread. The first drawing of a picture otherwise decodes it
 * while painting: a screen of program cards took 70 ms longer to open the first time.
 */
function decodeAhead(addresses: readonly string[]) {
  for (const address of addresses) {
    if (decodedAhead.has(address)) continue;
    const picture = new Image();
    picture.src = address;
    decodedAhead.set(address, picture);
    // A picture that cannot be decoded is drawn (or not) as it would have been anyway.
    picture.decode?.().catch(() => undefined);
  }
}

/**
 * `load` gives the screen's component; `pictures` are those it draws in a state, decoded when it is
 * read ahead. Drawn before its code is in, the screen suspends; once the code is in it
 * draws at once, as any other component, with no frame lost to the wait. A failed load throws a
 * ScreenCodeMissing to the nearest error boundary from then on: the page keeps a module it could
 * not read as failed, so only loading the page again can read it.
 */
export function lazyScreen<P extends object>(
  load: () => Promise<ComponentType<P>>,
  pictures: (state: RootState) => readonly string[] = () => [],
): LazyScreen<P> {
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
    readAhead: {
      value: (state: RootState) => {
        if (!navigator.onLine) return;
        void loadScreen();
        decodeAhead(pictures(state));
      },
    },
  }) as LazyScreen<P>;
}

/**
 * Settles once the screens that `path` shows are read, whichever user is signed in by then. A
 * store change that goes with a navigation (a sign-out, then the students list) waits for it: made
 * first, it would let a guard of the old screen lead elsewhere while the new screen's code is read.
 */
export const ScreenCodeReady = createContext<(path: string) => Promise<void>>(() => Promise.resolve());
