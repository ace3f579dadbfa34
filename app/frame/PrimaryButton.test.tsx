import { fireEvent, screen } from '@testing-library/react';
import { renderWithProviders } from '../test/render';
import { PrimaryButton } from './PrimaryButton';

test.each([
  { loading: false, presses: 1, label: true },
  { loading: true, presses: 0, label: false },
])('loading $loading: the label shows ($label) and a press counts $presses', ({ loading, presses, label }) => {
  const press = vi.fn();
  renderWithProviders(<PrimaryButton title="login" loading={loading} onClick={press} />);
  const button = screen.getByRole('button', { name: 'login' });
  fireEvent.click(button);
  expect(press).toHaveBeenCalledTimes(presses);
  expect(button.querySelector('svg[data-icon="circle-notch"]') === null).toBe(label);
});
