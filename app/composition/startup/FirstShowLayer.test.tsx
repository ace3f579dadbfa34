import { render } from '@testing-library/react';
import { StrictMode } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { type FakeHost, installFakeHost } from '../../test/fakeHost';
import { FirstShowLayer } from './FirstShowLayer';

describe('FirstShowLayer', () => {
  let host: FakeHost | undefined;
  afterEach(() => host?.uninstall());

  it('checks for an update once, even when strict mode runs its effects twice', async () => {
    host = installFakeHost({
      'Event.emit': () => {
        host!.deliver('update-status', { status: 'UPTODATE', error: null });
        return null;
      },
    });
    const view = render(
      <StrictMode>
        <FirstShowLayer>
          <p>shown</p>
        </FirstShowLayer>
      </StrictMode>,
    );

    expect(view.getByText('shown')).toBeTruthy();
    const checks = () =>
      host!.sent.filter(
        ({ message }) => message.cmd === 'emit' && message.event === 'update-check',
      );
    await vi.waitFor(() => expect(checks()).toHaveLength(1));
    await new Promise((wake) => setTimeout(wake, 20));
    expect(checks()).toHaveLength(1);
  });

  it('asks nothing outside the host', async () => {
    const failed = vi.spyOn(console, 'error');
    render(<FirstShowLayer />);
    await new Promise((wake) => setTimeout(wake, 20));
    expect(failed).not.toHaveBeenCalled();
  });
});
