import { parsePath, type Navigator, type To } from 'react-router-dom';

/** What opening `pathname` must wait for before the screens there draw without waiting: null for nothing. */
export type CodeWait = (pathname: string) => Promise<void> | null;

/**
 * `navigator` whose pushes and replacements first wait for the code of the screens they open, so
 * the screen on the display stays until the next one can be drawn. A navigation whose screens are
 * ready goes at once, as before. Only the latest navigation is carried out: a later one, or a step
 * back or forward, drops one still waiting.
 */
export function screenCodeNavigator(navigator: Navigator, wait: CodeWait): Navigator {
  let latest = 0;
  const afterCode =
    (move: Navigator['push']): Navigator['push'] =>
    (to: To, state?: unknown, options?: unknown) => {
      const ticket = ++latest;
      const pathname = typeof to === 'string' ? parsePath(to).pathname : to.pathname;
      const pending = pathname === undefined ? null : wait(pathname);
      if (!pending) return move(to, state, options as never);
      void pending.then(() => {
        if (ticket === latest) move(to, state, options as never);
      });
    };
  const moves: Pick<Navigator, 'push' | 'replace' | 'go'> = {
    push: afterCode((...args) => navigator.push(...args)),
    replace: afterCode((...args) => navigator.replace(...args)),
    go: (delta) => {
      ++latest;
      navigator.go(delta);
    },
  };
  // The history's other members (its address makers and getters) are read through as they are.
  return Object.assign(Object.create(navigator) as Navigator, moves);
}
