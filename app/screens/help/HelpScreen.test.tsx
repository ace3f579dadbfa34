import { screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import mn from '../../i18n/catalogues/mn-mn.json';
import { renderWithProviders } from '../../test/render';
import { HelpScreen } from './HelpScreen';

test('the help entry starts closed, opens on its header and closes on a second click', async () => {
  renderWithProviders(<HelpScreen />, { route: '/graduated/help' });
  const header = screen.getByRole('button', { name: mn.help.help2 });
  const answer = screen.getByText(mn.help.help2Answer);

  expect(header).toHaveAttribute('aria-expanded', 'false');
  expect(answer).not.toBeVisible();

  await userEvent.click(header);
  expect(header).toHaveAttribute('aria-expanded', 'true');
  expect(answer).toBeVisible();

  await userEvent.click(header);
  expect(header).toHaveAttribute('aria-expanded', 'false');
});
