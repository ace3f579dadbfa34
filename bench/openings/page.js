// Injected into the application's page: presses a button as a user does (its click) and waits for
// the screen it opens to be drawn: the address is the screen's, the root has content again, and two
// frames have been painted since. Times are ms from the press.
(() => {
  const nextFrame = () => new Promise((done) => requestAnimationFrame(done));

  // A button by its name: its label, its title, or its text (or the start of its text).
  const buttonNamed = ({ name, startsWith = false }) =>
    [...document.querySelectorAll('button, [role="button"]')].find((button) => {
      const text = button.textContent.trim();
      return (
        button.getAttribute('aria-label') === name ||
        button.title === name ||
        text === name ||
        (startsWith && text.startsWith(name))
      );
    });

  const root = () => document.getElementById('root');
  const shown = (path) =>
    location.pathname === path && root().childElementCount > 0 && !root().querySelector('[inert]');

  /** Resolves once `path` is shown and two frames are painted: { drawnMs, inMs, blank }. */
  const whenShown = (path, pressed) =>
    new Promise((resolve, reject) => {
      let blank = false;
      const timer = setTimeout(() => reject(new Error(`${path} was not shown within 10 s`)), 10_000);
      const check = () => {
        if (root().childElementCount === 0) blank = true;
        if (!shown(path)) return false;
        watch.disconnect();
        clearTimeout(timer);
        const inMs = performance.now() - pressed;
        void nextFrame()
          .then(nextFrame)
          .then(() => resolve({ drawnMs: performance.now() - pressed, inMs, blank }));
        return true;
      };
      const watch = new MutationObserver(check);
      watch.observe(document.body, { childList: true, subtree: true, attributes: true });
      check();
    });

  window.openingBench = {
    /** Presses the button and measures the opening of `path`. */
    open(button, path) {
      const target = buttonNamed(button);
      if (!target) return Promise.reject(new Error(`no button "${button.name}" on ${location.pathname}`));
      const pressed = performance.now();
      const opened = whenShown(path, pressed);
      target.click();
      return opened;
    },
    /** Goes back a step and waits for `path` to be shown; not measured. */
    back(path) {
      const opened = whenShown(path, performance.now());
      history.back();
      return opened;
    },
    /** Waits until the application itself shows `path` (not the start page's drawing). */
    started(path) {
      return whenShown(path, performance.now());
    },
  };
})();
