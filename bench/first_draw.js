// Injected by the benchmark: reports the first drawn screen once #root has content and two
// frames have been painted since, with the page's own timings (ms since navigation start).
// The host and the bare window both listen on "firstDraw".
(() => {
  let seen = false;
  let ready = null;
  let content = 0;
  let frame = 0;
  document.addEventListener('DOMContentLoaded', () => (ready = performance.now()));
  const report = () => {
    const [page] = performance.getEntriesByType('navigation');
    const drawn = performance.now();
    const response = page?.responseEnd ?? 0;
    const timings = { response, ready: ready ?? content, content, frame, drawn };
    window.webkit.messageHandlers.firstDraw.postMessage(JSON.stringify(timings));
  };
  const observer = new MutationObserver(() => {
    const root = document.getElementById('root');
    if (seen || !root || !root.firstChild) return;
    seen = true;
    content = performance.now();
    observer.disconnect();
    requestAnimationFrame(() => {
      frame = performance.now();
      requestAnimationFrame(report);
    });
  });
  observer.observe(document, { childList: true, subtree: true });
})();
