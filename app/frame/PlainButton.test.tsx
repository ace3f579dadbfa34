import { act, fireEvent, render, screen } from '@testing-library/react';
import { PlainButton } from './PlainButton';

afterEach(() => {
  vi.useRealTimers();
});

const waves = (button: HTMLElement) => [...button.querySelectorAll<HTMLElement>('.press-ripple__wave')];
const fading = (wave: HTMLElement) => wave.firstElementChild!.classList.contains('press-ripple__ink--leaving');

test('a press spreads a ripple from the press point; each end of a press fades the oldest, which then goes', () => {
  vi.useFakeTimers();
  render(<PlainButton>go</PlainButton>);
  const button = screen.getByRole('button', { name: 'go' });
  expect(waves(button)).toHaveLength(0);

  fireEvent.pointerDown(button, { clientX: 30, clientY: 8 });
  const [first] = waves(button);
  expect(parseFloat(first.style.left) + parseFloat(first.style.width) / 2).toBeCloseTo(30);
  expect(parseFloat(first.style.top) + parseFloat(first.style.height) / 2).toBeCloseTo(8);
  fireEvent.pointerDown(button, { clientX: 5, clientY: 5 });

  fireEvent.pointerUp(button);
  expect(waves(button).map(fading)).toEqual([true, false]);
  act(() => vi.advanceTimersByTime(300));
  fireEvent.pointerLeave(button);
  expect(waves(button).map(fading)).toEqual([true, true]);

  act(() => vi.advanceTimersByTime(250));
  expect(waves(button)).toHaveLength(1);
  act(() => vi.advanceTimersByTime(300));
  expect(button.querySelector('.press-ripple')).toBeNull();
});

test('a button that goes while its ripple fades leaves no timer behind', () => {
  vi.useFakeTimers();
  const { unmount } = render(<PlainButton>go</PlainButton>);
  const button = screen.getByRole('button', { name: 'go' });
  fireEvent.pointerDown(button);
  fireEvent.pointerUp(button);
  expect(vi.getTimerCount()).toBe(1);
  unmount();
  expect(vi.getTimerCount()).toBe(0);
});
