// The start page's own script, inlined by the build; it starts the application. When the
// application will open with the mode chooser, it first puts that screen's drawing in place and
// runs the application's script (fetched meanwhile, see buildPlugins.ts) only once the drawing is
// on the display: running it holds the page's thread for a while, and the child sees the screen
// meanwhile. The drawing is inert (presses wait for the application), and the application's first
// commit replaces it with the same screen.
import { applicationScript, drawings } from 'virtual:start-screens';
import { canvasPlacement, measurePageFit, roomClassName } from '../../../frame/pageFit';
import { startScreenFor } from './choice';

/** Even if a font or picture never settles, the application starts after this long. */
const LONGEST_WAIT_MS = 1000;

const decoded = (picture: HTMLImageElement) => picture.decode().catch(() => undefined);

// The preloaded pictures are decoded beside the page's thread from now on.
const pictures = [...document.querySelectorAll<HTMLLinkElement>('link[rel="preload"][as="image"]')].map((link) => {
  const picture = new Image();
  picture.src = link.href;
  return decoded(picture);
});

let started = false;
function startApplication() {
  if (started) return;
  started = true;
  const script = document.createElement('script');
  script.type = 'module';
  script.crossOrigin = 'anonymous';
  script.src = applicationScript;
  document.head.append(script);
}

/** Fits the drawn page to the window, as the application's page layout does. */
function fit(page: HTMLElement) {
  const canvas = page.querySelector<HTMLElement>('.page-layout__canvas');
  const room = page.querySelector<HTMLElement>('.page-layout__room');
  if (!canvas || !room) return;
  const measured = measurePageFit(page.querySelector<HTMLElement>('.page-layout__header'), canvas);
  Object.assign(canvas.style, canvasPlacement(measured));
  room.className = roomClassName(measured);
}

function storedStartScreen(): string | undefined {
  try {
    const key = startScreenFor(location.pathname, localStorage);
    return key === null ? undefined : drawings[key];
  } catch {
    // Storage that cannot be read: the application decides what to show.
    return undefined;
  }
}

const root = document.getElementById('root');
const markup = storedStartScreen();
if (root && markup) {
  root.innerHTML = markup;
  const page = root.firstElementChild as HTMLElement;
  page.inert = true;
  const nextFrame = () => new Promise((done) => requestAnimationFrame(done));
  // Fitted in the first frame, before it paints: laid out once, by that frame rather than twice.
  void nextFrame().then(() => {
    fit(page);
    // Read after the layout: until a text is laid out its fonts are not asked for, and the set of
    // fonts would count as ready.
    const shown = [document.fonts.ready, ...pictures, ...[...page.querySelectorAll('img')].map(decoded)];
    // Once a frame has painted the drawing and the next has begun: then it is on the display.
    return Promise.all(shown).then(nextFrame).then(nextFrame);
  }).then(() => setTimeout(startApplication));
  setTimeout(startApplication, LONGEST_WAIT_MS);
} else {
  startApplication();
}
