/** A moment after the first frames, so this work does not compete with the screen's first paints. */
const SETTLE_MS = 250;

/**
 * Runs `work` once the first screen is on the display: its pictures and fonts have arrived (the
 * window's load and the font set), two frames have painted them, and a moment has passed. For
 * start-up work that screen does not need. The returned function cancels work not yet run, for a
 * component that goes away before then.
 */
export function afterFirstScreen(work: () => void): () => void {
  let cancelled = false;
  let timer: ReturnType<typeof setTimeout> | undefined;
  const nextFrame = () => new Promise((done) => requestAnimationFrame(done));
  const whenShown = async () => {
    await document.fonts?.ready;
    await nextFrame();
    await nextFrame();
    if (!cancelled) timer = setTimeout(work, SETTLE_MS);
  };
  const onLoad = () => void whenShown();
  if (document.readyState === 'complete') void whenShown();
  else window.addEventListener('load', onLoad, { once: true });
  return () => {
    cancelled = true;
    clearTimeout(timer);
    window.removeEventListener('load', onLoad);
  };
}
