import { fireEvent, screen } from '@testing-library/react';
import { renderWithProviders } from '../../test/render';
import type { FingerType } from '../generators';
import { HandsView } from './HandsView';

function shownHands(container: HTMLElement) {
  return [...container.querySelectorAll('[data-hand]')].map((hand) => ({
    hand: hand.getAttribute('data-hand'),
    glows: [...hand.querySelectorAll('[data-glow]')].map((glow) => Number(glow.getAttribute('data-glow'))),
  }));
}

describe('HandsView', () => {
  test.each<[FingerType, number | null, ReturnType<typeof shownHands>]>([
    ['twoHand', 63, [{ hand: 'left', glows: [4, 5] }, { hand: 'right', glows: [2, 3, 4] }]],
    ['twoHand', null, [{ hand: 'left', glows: [] }, { hand: 'right', glows: [] }]],
    ['leftHand', 70, [{ hand: 'left', glows: [3, 4, 5] }]],
    ['rightHand', 4, [{ hand: 'right', glows: [1, 2, 3, 4] }]],
  ])('%s showing %s', (type, value, expected) => {
    const { container } = renderWithProviders(<HandsView width={600} type={type} value={value} />);
    expect(shownHands(container)).toEqual(expected);
    // Without a change action nothing can be pressed.
    expect(screen.queryAllByRole('button')).toEqual([]);
  });

  test('a pressed finger hands on the new value as text', () => {
    const onChange = vi.fn();
    renderWithProviders(<HandsView width={600} type="twoHand" value={63} onChange={onChange} />);
    fireEvent.click(screen.getByRole('button', { name: '4' }));
    fireEvent.click(screen.getByRole('button', { name: '10' }));
    expect(onChange.mock.calls).toEqual([['64'], ['53']]);
  });

  test('an empty answer is pressed as 0', () => {
    const onChange = vi.fn();
    renderWithProviders(<HandsView width={600} type="twoHand" value={null} onChange={onChange} />);
    fireEvent.click(screen.getByRole('button', { name: '1' }));
    expect(onChange).toHaveBeenCalledWith('1');
  });
});
