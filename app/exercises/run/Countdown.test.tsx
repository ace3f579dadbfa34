import { act, screen } from '@testing-library/react';
import { renderWithProviders } from '../../test/render';
import { SoundEffects } from '../sound/SoundEffects';
import { Countdown } from './Countdown';

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

function start() {
  const tone = vi.spyOn(SoundEffects, 'playCountdownSound').mockClear();
  const onFinish = vi.fn();
  const view = renderWithProviders(<Countdown onFinish={onFinish} />);
  return { tone, onFinish, view };
}

describe('Countdown', () => {
  test('3 red, 2 orange, 1 green, a second each with a tone, then it finishes once', () => {
    const { tone, onFinish } = start();
    const square = () => screen.getByRole('timer');
    const seen = [];
    for (let second = 0; second < 3; second += 1) {
      seen.push([square().dataset.count, getComputedStyle(square()).backgroundColor, tone.mock.calls.length]);
      act(() => vi.advanceTimersByTime(999));
      expect(onFinish).not.toHaveBeenCalled();
      act(() => vi.advanceTimersByTime(1));
    }
    expect(seen).toEqual([
      ['3', 'rgb(255, 6, 111)', 1],
      ['2', 'rgb(243, 157, 22)', 2],
      ['1', 'rgb(9, 181, 164)', 3],
    ]);
    expect(onFinish).toHaveBeenCalledOnce();
    act(() => vi.advanceTimersByTime(5000));
    expect(onFinish).toHaveBeenCalledOnce();
    expect(tone).toHaveBeenCalledTimes(3);
  });

  test('leaving it stops the count: no later tone, no finish', () => {
    const { tone, onFinish, view } = start();
    act(() => vi.advanceTimersByTime(1500));
    view.unmount();
    act(() => vi.advanceTimersByTime(5000));
    expect(tone).toHaveBeenCalledTimes(2);
    expect(onFinish).not.toHaveBeenCalled();
    expect(vi.getTimerCount()).toBe(0);
  });
});
