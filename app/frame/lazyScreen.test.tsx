import { act, screen } from '@testing-library/react';
import { Suspense } from 'react';
import mn from '../i18n/catalogues/mn-mn.json';
import { renderWithProviders } from '../test/render';
import { rootReducer } from '../store/rootReducer';
import { lazyScreen } from './lazyScreen';
import { ScreenErrorBoundary } from './ScreenErrorBoundary';

// Any state: the pictures of these screens do not depend on it.
const state = { ...rootReducer(undefined, { type: 'test/start' }), _persist: { version: -1, rehydrated: true } };

/** A load the test settles by hand. */
function heldLoad() {
  const calls: { resolve: () => void; reject: (cause: unknown) => void }[] = [];
  const load = vi.fn(
    () =>
      new Promise<() => React.ReactElement>((resolve, reject) => {
        calls.push({ resolve: () => resolve(() => <p>the screen</p>), reject });
      }),
  );
  return { load, calls };
}

function Shown({ children }: { children: React.ReactNode }) {
  return (
    <ScreenErrorBoundary>
      <Suspense fallback={<p>waiting</p>}>{children}</Suspense>
    </ScreenErrorBoundary>
  );
}

/** Draws `Screen`; React hands a suspended draw back to the test only inside an awaited act. */
async function show(Screen: React.ComponentType) {
  let shown!: ReturnType<typeof renderWithProviders>;
  await act(async () => {
    shown = renderWithProviders(
      <Shown>
        <Screen />
      </Shown>,
    );
  });
  return shown;
}

test('the screen waits for its code once; once the code is in it draws in the same commit', async () => {
  const { load, calls } = heldLoad();
  const Screen = lazyScreen(load);
  const first = await show(Screen);
  expect(screen.getByText('waiting')).toBeInTheDocument();
  expect(Screen.loaded).toBe(false);
  await act(async () => calls[0].resolve());
  expect(await screen.findByText('the screen')).toBeInTheDocument();
  first.unmount();

  renderWithProviders(
    <Shown>
      <Screen />
    </Shown>,
  );
  expect(screen.getByText('the screen')).toBeInTheDocument();
  expect(screen.queryByText('waiting')).not.toBeInTheDocument();
  expect(Screen.loaded).toBe(true);
  expect(load).toHaveBeenCalledTimes(1);
});

test('code read ahead: the screen never waits, and the code is read only once', async () => {
  const { load, calls } = heldLoad();
  const Screen = lazyScreen(load);
  const loaded = Screen.load();
  void Screen.load();
  calls[0].resolve();
  await loaded;
  renderWithProviders(
    <Shown>
      <Screen />
    </Shown>,
  );
  expect(screen.getByText('the screen')).toBeInTheDocument();
  expect(load).toHaveBeenCalledTimes(1);
});

test('code that cannot be read offers to load the page again', async () => {
  vi.spyOn(console, 'error').mockImplementation(() => {});
  const { load, calls } = heldLoad();
  const Screen = lazyScreen(load);
  await show(Screen);
  // A read ahead settles either way: whoever waits for it goes on to the screen and its message.
  const readAhead = Screen.load();
  await act(async () => calls[0].reject(new TypeError('Importing a module script failed.')));
  await expect(readAhead).resolves.toBeUndefined();
  expect(await screen.findByText(mn.error.screenCodeMissing)).toBeInTheDocument();
  expect(screen.getByRole('button', { name: mn.reload })).toBeInTheDocument();
  expect(load).toHaveBeenCalledTimes(1);
});

test('offline, nothing is read ahead: the page would keep the failed read', async () => {
  const { load, calls } = heldLoad();
  const Screen = lazyScreen(load);
  vi.spyOn(navigator, 'onLine', 'get').mockReturnValueOnce(false);
  Screen.readAhead(state);
  expect(load).not.toHaveBeenCalled();
  Screen.readAhead(state);
  calls[0].resolve();
  await Screen.load();
  expect(Screen.loaded).toBe(true);
});

test("reading ahead also decodes the screen's pictures, each once, beside the page's thread", () => {
  const decode = vi.fn(function (this: HTMLImageElement) {
    return this.src.endsWith('/broken.png') ? Promise.reject(new Error('cannot decode')) : Promise.resolve();
  });
  // jsdom's pictures have no decode of their own.
  Object.defineProperty(HTMLImageElement.prototype, 'decode', { value: decode, configurable: true });
  try {
    const { load } = heldLoad();
    const Screen = lazyScreen(load, () => ['/images/first.png', '/images/broken.png']);
    Screen.readAhead(state);
    Screen.readAhead(state);
    expect(decode.mock.contexts.map((picture) => new URL((picture as HTMLImageElement).src).pathname)).toEqual([
      '/images/first.png',
      '/images/broken.png',
    ]);
  } finally {
    Reflect.deleteProperty(HTMLImageElement.prototype, 'decode');
  }
});
