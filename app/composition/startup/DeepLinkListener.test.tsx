import { act, cleanup, screen, waitFor } from '@testing-library/react';
import { Route, Routes, useLocation } from 'react-router-dom';
import { afterEach, describe, expect, it } from 'vitest';
import { type FakeHost, installFakeHost } from '../../test/fakeHost';
import { renderWithProviders } from '../../test/render';
import { DeepLinkListener } from './DeepLinkListener';

/** Where the router is and the state it was given. */
function Shown() {
  const { pathname, state } = useLocation();
  return <output data-testid="shown">{JSON.stringify({ pathname, state })}</output>;
}

const shown = () => JSON.parse(screen.getByTestId('shown').textContent!);

function renderListener() {
  return renderWithProviders(
    <>
      <Routes>
        <Route path="*" element={<Shown />} />
      </Routes>
      <DeepLinkListener />
    </>,
    { route: '/programs' },
  );
}

const subscribed = (host: FakeHost) =>
  waitFor(() => expect(host.sent.map(({ message }) => message.cmd)).toContain('listen'));
const attentionAsked = (host: FakeHost) => host.sent.filter(({ module }) => module === 'Window');

describe('the deep-link listener', () => {
  let host: FakeHost;
  afterEach(() => {
    cleanup(); // unsubscribes while the host is still there
    host.uninstall();
  });

  it('flashes the window and opens the web sign-in with the record of the link', async () => {
    host = installFakeHost({ 'Window.manage': () => null });
    renderListener();
    await subscribed(host);

    act(() => host.deliver('scheme-request-received', 'com.zintaro.math://?id=7&fullName=A%20B&id=8'));
    await waitFor(() => expect(shown().pathname).toBe('/graduated/auth'));
    expect(shown().state).toEqual({ id: '8', fullName: 'A B' });
    expect(attentionAsked(host).map(({ message }) => message.data)).toEqual([
      { label: 'main', cmd: { type: 'requestUserAttention', payload: { type: 'Critical' } } },
    ]);

    // Still listening after its own navigation: a second link is acted on too.
    act(() => host.deliver('scheme-request-received', 'com.zintaro.math://'));
    await waitFor(() => expect(shown().state).toEqual({}));
    expect(shown().pathname).toBe('/graduated/auth');
  });

  it('does nothing for a start without a link', async () => {
    host = installFakeHost({ 'Window.manage': () => null });
    renderListener();
    await subscribed(host);

    act(() => host.deliver('scheme-request-received', ''));
    await new Promise((settle) => setTimeout(settle, 20));
    expect(shown().pathname).toBe('/programs');
    expect(attentionAsked(host)).toEqual([]);
  });

  it('stops listening when it ends', async () => {
    host = installFakeHost();
    const { unmount } = renderListener();
    await subscribed(host);
    const [listened] = host.sent;
    unmount();
    await waitFor(() =>
      expect(host.sent.at(-1)?.message).toMatchObject({ cmd: 'unlisten', event: 'scheme-request-received' }),
    );
    expect(listened.message.event).toBe('scheme-request-received');
  });
});
