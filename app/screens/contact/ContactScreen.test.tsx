import { screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import mn from '../../i18n/catalogues/mn-mn.json';
import { renderWithProviders } from '../../test/render';
import { ContactScreen } from './ContactScreen';

test('only the page address opens, in a new window outside the application', async () => {
  const open = vi.spyOn(window, 'open').mockReturnValue(null);
  renderWithProviders(<ContactScreen />, { route: '/contact' });

  await userEvent.click(screen.getByText(import.meta.env.VITE_CONTACT_EMAIL));
  await userEvent.click(screen.getByText(import.meta.env.VITE_CONTACT_PHONE));
  expect(open).not.toHaveBeenCalled();

  await userEvent.click(screen.getByRole('button', { name: new RegExp(mn.contact.facebook) }));
  expect(open).toHaveBeenCalledExactlyOnceWith(import.meta.env.VITE_CONTACT_FACEBOOK, '_blank', 'noopener');
  open.mockRestore();
});
