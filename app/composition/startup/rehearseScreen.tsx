import type { UnknownAction } from '@reduxjs/toolkit';
import type { i18n as I18n } from 'i18next';
import { startTransition, Suspense, useEffect } from 'react';
import { createRoot } from 'react-dom/client';
import { I18nextProvider } from 'react-i18next';
import { Provider } from 'react-redux';
import { MemoryRouter } from 'react-router-dom';
import { ModeThemeProvider } from '../../frame';
import type { LazyScreen } from '../../frame/lazyScreen';
import { makeStore, NO_STORAGE, type RootState } from '../../store';

/** A screen drawn ahead at `path`, in the state the way to it leaves behind. */
export interface Rehearsal {
  path: string;
  screen: LazyScreen;
  /** What going to `path` does to the state (a program chosen, say). */
  leaving: (state: RootState) => readonly UnknownAction[];
}

const rehearsed = new WeakSet<LazyScreen>();

function Drawn({ onDrawn }: { onDrawn: () => void }) {
  useEffect(onDrawn, [onDrawn]);
  return null;
}

/** Where a screen is drawn ahead: laid out as on the page, never seen, pressed or read out. */
function offStage() {
  const stage = document.createElement('div');
  stage.setAttribute('aria-hidden', 'true');
  stage.setAttribute('inert', '');
  Object.assign(stage.style, {
    position: 'fixed',
    inset: '0',
    overflow: 'hidden',
    visibility: 'hidden',
    pointerEvents: 'none',
    zIndex: '-1',
  });
  return document.body.appendChild(stage);
}

/**
 * Draws the rehearsal's screen once, hidden, then takes it away. A screen's first drawing also
 * compiles its code, makes its style rules and lays out its kinds of parts for the first time,
 * which on a slow machine costs as much again as the drawing: done here while the child looks at
 * the screen before, their first opening finds all that done. The screen runs in a copy of
 * `state` in a store that keeps nothing, with a router of its own, so nothing it does reaches the
 * application. It is drawn as a transition, which gives way to presses, and `left` (the screen
 * before was left) takes it away at once: a press is not held back by it. Settles when it is taken
 * away; a screen that fails to draw is left for its real opening to report.
 */
export async function rehearseScreen(
  { path, screen, leaving }: Rehearsal,
  state: RootState,
  i18n: I18n,
  left: AbortSignal,
) {
  if (rehearsed.has(screen)) return;
  // Offline, a browser would keep the failed read of the code for good (see readAhead).
  if (!navigator.onLine) return;
  rehearsed.add(screen);
  await screen.load();
  if (left.aborted) return;
  const { store } = makeStore(state, NO_STORAGE);
  for (const action of leaving(state)) store.dispatch(action);
  const Screen = screen;
  await new Promise<void>((done) => {
    const stage = offStage();
    let finished = false;
    const finish = () => {
      if (finished) return;
      finished = true;
      left.removeEventListener('abort', finish);
      const takeAway = () => {
        root.unmount();
        stage.remove();
        done();
      };
      // Drawn, it stays for two frames to be laid out; never taken away inside a commit.
      if (left.aborted) queueMicrotask(takeAway);
      else requestAnimationFrame(() => requestAnimationFrame(takeAway));
    };
    // Its own prefix: ids made while it stands would otherwise repeat the page's.
    const root = createRoot(stage, { onUncaughtError: finish, identifierPrefix: 'rehearsal-' });
    left.addEventListener('abort', finish, { once: true });
    startTransition(() =>
      root.render(
        <Provider store={store}>
          <I18nextProvider i18n={i18n}>
            <ModeThemeProvider>
              <MemoryRouter initialEntries={[path]}>
                <Suspense fallback={null}>
                  <Screen />
                  <Drawn onDrawn={finish} />
                </Suspense>
              </MemoryRouter>
            </ModeThemeProvider>
          </I18nextProvider>
        </Provider>,
      ),
    );
  });
}
