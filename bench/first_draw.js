// Injected by the benchmark: reports the first drawn screen as the user sees it: #root has content,
// the fonts it uses have loaded, its pictures (<img> and CSS backgrounds) are decoded, and two
// frames have been painted since. Posts the page's own timings (ms since navigation start) to
// "firstDraw", which the host's test build and the bare window both listen on, and then the screen
// itself ({ screen: { root, css } }: the root's markup and the style rules added by script), from
// which the benchmark makes the same screen as a static page, and { started } (see whenStarted).
(() => {
  let ready = null;
  // The start page's own sheets, which the floor pages keep from it anyway.
  let ownSheets = new Set();
  document.addEventListener('DOMContentLoaded', () => {
    ready = performance.now();
    ownSheets = new Set(document.styleSheets);
  });
  const nextFrame = () => new Promise((done) => requestAnimationFrame(done));

  const pictureAddresses = (root) => {
    const addresses = new Set();
    for (const element of [root, ...root.querySelectorAll('*')]) {
      if (element instanceof HTMLImageElement && element.currentSrc) addresses.add(element.currentSrc);
      for (const match of getComputedStyle(element).backgroundImage.matchAll(/url\("?([^")]+)"?\)/g)) {
        addresses.add(match[1]);
      }
    }
    return [...addresses];
  };
  const decoded = (address) => {
    const picture = new Image();
    picture.src = address;
    return picture.decode().then(
      () => null,
      () => address,
    );
  };

  const whenDrawn = async (root) => {
    const content = performance.now();
    // Layout now, so that every font face and picture the screen needs has been asked for.
    root.getBoundingClientRect();
    await document.fonts.ready;
    const fonts = performance.now();
    const broken = (await Promise.all(pictureAddresses(root).map(decoded))).filter(Boolean);
    const pictures = performance.now();
    await nextFrame();
    const frame = performance.now();
    await nextFrame();
    const drawn = performance.now();
    const [page] = performance.getEntriesByType('navigation');
    const response = page?.responseEnd ?? 0;
    const timings = { response, ready: ready ?? content, content, fonts, pictures, frame, drawn, broken };
    window.webkit.messageHandlers.firstDraw.postMessage(JSON.stringify(timings));
    window.webkit.messageHandlers.firstDraw.postMessage(JSON.stringify({ screen: screenOf(root) }));
    whenStarted(root);
  };

  // The start page may show an inert drawing of the screen while the application starts: then
  // { started } follows once the application has put its own screen in its place.
  const whenStarted = (root) => {
    const post = () =>
      window.webkit.messageHandlers.firstDraw.postMessage(JSON.stringify({ started: performance.now() }));
    const drawing = root.firstElementChild;
    if (!drawing?.inert) return post();
    const watch = new MutationObserver(() => {
      const shown = root.firstElementChild;
      if (shown === drawing || !shown || shown.inert) return;
      watch.disconnect();
      post();
    });
    watch.observe(root, { childList: true });
  };

  // Rules inserted by script live in the style sheets that have no address of their own.
  const screenOf = (root) => {
    const inline = [...document.styleSheets].filter((sheet) => !sheet.href && !ownSheets.has(sheet));
    const css = inline.flatMap((sheet) => [...sheet.cssRules].map((rule) => rule.cssText)).join('\n');
    return { root: root.outerHTML, css };
  };

  const observer = new MutationObserver(() => {
    const root = document.getElementById('root');
    if (!root || !root.firstChild) return;
    observer.disconnect();
    void whenDrawn(root);
  });
  observer.observe(document, { childList: true, subtree: true });
})();
