import { act, fireEvent, screen } from '@testing-library/react';
import { useState } from 'react';
import { MessageDialog } from '../../frame';
import mn from '../../i18n/catalogues/mn-mn.json';
import { renderWithProviders } from '../../test/render';
import { ClassDisplay } from './ClassDisplay';

// The countdown and the flasher end when the test says; the flasher shows how it sizes its numbers.
vi.mock('../../exercises/run', async (importOriginal) => ({
  ...(await importOriginal<object>()),
  Countdown: ({ onFinish, headerEnd }: { onFinish(): void; headerEnd?: React.ReactNode }) => (
    <>
      <button onClick={onFinish}>countdown over</button>
      {headerEnd}
    </>
  ),
  NumberFlasher: ({ onFinish, fill }: { onFinish(): void; fill?: boolean }) => (
    <button onClick={onFinish} data-fill={String(Boolean(fill))}>
      numbers shown
    </button>
  ),
}));

/**
 * The browser's full-screen interface as jsdom lacks it: a request puts the element on the screen
 * (or is refused), and every change is announced with "fullscreenchange", as a browser does.
 */
function standInFullScreen({ refuse = false } = {}) {
  let shown: Element | null = null;
  const change = (element: Element | null) => {
    shown = element;
    document.dispatchEvent(new Event('fullscreenchange'));
  };
  const request = vi.fn(function (this: Element) {
    if (refuse) return Promise.reject(new TypeError('Permissions check failed'));
    change(this);
    return Promise.resolve();
  });
  const exit = vi.fn(() => {
    change(null);
    return Promise.resolve();
  });
  Object.defineProperty(document, 'fullscreenElement', { configurable: true, get: () => shown });
  Object.defineProperty(Element.prototype, 'requestFullscreen', { configurable: true, value: request });
  Object.defineProperty(document, 'exitFullscreen', { configurable: true, value: exit });
  return { request, exit, browserLeaves: () => act(() => change(null)) };
}

afterEach(() => {
  delete (document as { fullscreenElement?: unknown }).fullscreenElement;
  delete (Element.prototype as { requestFullscreen?: unknown }).requestFullscreen;
  delete (document as { exitFullscreen?: unknown }).exitFullscreen;
});

/** The live exam's class views around the display: the circles come back when it is done. */
function LiveExamViews() {
  const [view, setView] = useState<'countdown' | 'flasher' | 'circles'>('countdown');
  if (view === 'circles') return <p>circles</p>;
  return (
    <ClassDisplay
      counting={view === 'countdown'}
      numbers={[120n, -45n]}
      speed={1}
      onCounted={() => setView('flasher')}
      onDone={() => setView('circles')}
    />
  );
}

function show() {
  renderWithProviders(
    <>
      <LiveExamViews />
      <MessageDialog />
    </>,
  );
}

const click = (element: HTMLElement) => fireEvent.click(element);
const button = (name: string) => screen.getByRole('button', { name });
const numbersFill = () => button('numbers shown').dataset.fill;

describe('the class display on the whole screen', () => {
  test('entered in the countdown, it lasts into the numbers, which fill it; pressed again, the window comes back', async () => {
    const api = standInFullScreen();
    show();
    click(button(mn.fullScreen.enter));
    await act(async () => undefined);
    expect(api.request).toHaveBeenCalledOnce();
    expect(api.request.mock.contexts[0]).toBe(document.documentElement);
    expect(button(mn.fullScreen.leave)).toBeInTheDocument();

    click(button('countdown over'));
    expect(numbersFill()).toBe('true');
    expect(api.exit).not.toHaveBeenCalled();

    click(button(mn.fullScreen.leave));
    await act(async () => undefined);
    expect(api.exit).toHaveBeenCalledOnce();
    expect(numbersFill()).toBe('false');
    expect(button(mn.fullScreen.enter)).toBeInTheDocument();
  });

  test('Escape leaves full screen; the view stays', async () => {
    const api = standInFullScreen();
    show();
    click(button(mn.fullScreen.enter));
    await act(async () => undefined);
    fireEvent.keyDown(window, { key: 'Escape' });
    await act(async () => undefined);
    expect(api.exit).toHaveBeenCalledOnce();
    expect(button(mn.fullScreen.enter)).toBeInTheDocument();
    expect(button('countdown over')).toBeInTheDocument();
  });

  test('left by the browser itself: the button and the numbers follow', async () => {
    const api = standInFullScreen();
    show();
    click(button('countdown over'));
    click(button(mn.fullScreen.enter));
    await act(async () => undefined);
    expect(numbersFill()).toBe('true');

    api.browserLeaves();
    expect(numbersFill()).toBe('false');
    expect(button(mn.fullScreen.enter)).toBeInTheDocument();
    expect(api.exit).not.toHaveBeenCalled();
  });

  test.each([
    { name: 'the last number shown', leave: () => click(button('numbers shown')) },
    { name: 'the way back', leave: () => click(button('back')) },
  ])('$name leaves full screen with the view', async ({ leave }) => {
    const api = standInFullScreen();
    show();
    click(button('countdown over'));
    click(button(mn.fullScreen.enter));
    await act(async () => undefined);
    leave();
    expect(screen.getByText('circles')).toBeInTheDocument();
    expect(api.exit).toHaveBeenCalledOnce();
    expect(document.fullscreenElement).toBeNull();
  });

  test('a view left in the window asks nothing of the browser', () => {
    const api = standInFullScreen();
    show();
    click(button('countdown over'));
    click(button('numbers shown'));
    expect(api.exit).not.toHaveBeenCalled();
  });

  test.each([
    { name: 'a refused request', install: () => standInFullScreen({ refuse: true }) },
    { name: 'an engine without the interface', install: () => undefined },
  ])('$name: a message says so, and the numbers run on in the window', async ({ install }) => {
    install();
    show();
    click(button('countdown over'));
    click(button(mn.fullScreen.enter));
    expect(await screen.findByText(mn.fullScreen.refused)).toBeInTheDocument();
    // Behind the message, which hides the page from the accessibility tree while it is open.
    expect(screen.getByRole('button', { name: 'numbers shown', hidden: true }).dataset.fill).toBe('false');
    expect(screen.getByRole('button', { name: mn.fullScreen.enter, hidden: true })).toBeInTheDocument();
  });
});
