import { act, fireEvent, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import mn from '../i18n/catalogues/mn-mn.json';
import { showMsg, type MessageRecord } from '../store';
import { LocationProbe } from '../test/LocationProbe';
import { renderWithProviders } from '../test/render';
import { MessageDialog } from './MessageDialog';

/** A page whose Enter key submits, as the sign-in forms do. */
function FormPage({ onSubmit }: { onSubmit: () => void }) {
  return (
    <input
      aria-label="student code"
      onKeyDown={(event) => {
        if (event.key === 'Enter') onSubmit();
      }}
    />
  );
}

function showMessage(msg: MessageRecord, onSubmit = vi.fn()) {
  return renderWithProviders(
    <>
      <FormPage onSubmit={onSubmit} />
      <MessageDialog />
      <LocationProbe />
    </>,
    { route: '/contact', preloadedState: { msg } },
  );
}

const error: MessageRecord = { type: 'error', desc: 'Wrong code', open: true };

describe('MessageDialog bound to the message slice', () => {
  test('Enter closes the message and does not reach the page; the next Enter does', () => {
    const submit = vi.fn();
    const { store } = showMessage(error, submit);
    const input = screen.getByLabelText('student code');

    fireEvent.keyDown(input, { key: 'Enter' });
    expect(submit).not.toHaveBeenCalled();
    expect(store.getState().msg).toEqual({ ...error, open: false });

    fireEvent.keyDown(input, { key: 'Enter' });
    expect(submit).toHaveBeenCalledOnce();
  });

  test.each([
    { navigateTo: 'students', lands: '/students PUSH' },
    { navigateTo: '/graduated/login', lands: '/graduated/login PUSH' },
    { navigateTo: undefined, lands: '/contact POP' },
  ])('closing a message with navigateTo $navigateTo leads to $lands', async ({ navigateTo, lands }) => {
    const { store } = showMessage({ ...error, navigateTo });
    await userEvent.click(screen.getByRole('button', { name: mn.close }));
    expect(store.getState().msg.open).toBe(false);
    expect(screen.getByTestId('location')).toHaveTextContent(lands);
  });

  test('Escape and a click beside it leave it open', () => {
    const { store } = showMessage(error);
    fireEvent.keyDown(screen.getByRole('dialog'), { key: 'Escape' });
    fireEvent.click(document.querySelector('.MuiBackdrop-root')!);
    expect(screen.getByRole('dialog')).toBeVisible();
    expect(store.getState().msg.open).toBe(true);
  });

  test.each([
    { type: 'error' as const, title: mn.failed, icon: 'circle-exclamation' },
    { type: 'success' as const, title: mn.success, icon: 'circle-check' },
  ])('a $type message shows its title, icon and text', ({ type, title, icon }) => {
    showMessage({ type, desc: 'Saved', open: true });
    const dialog = screen.getByRole('dialog', { name: title });
    expect(dialog).toHaveTextContent('Saved');
    expect(dialog.querySelector(`svg[data-icon="${icon}"]`)).not.toBeNull();
  });
});

test('a message sent after the start shows, and so does the next one after it is closed', async () => {
  const { store } = showMessage({ ...error, open: false });
  expect(screen.queryByRole('dialog')).toBeNull();

  act(() => store.dispatch(showMsg({ type: 'error', desc: 'Wrong code' })));
  expect(screen.getByRole('dialog')).toHaveTextContent('Wrong code');
  await userEvent.click(screen.getByRole('button'));
  expect(store.getState().msg.open).toBe(false);

  act(() => store.dispatch(showMsg({ type: 'success', desc: 'Saved' })));
  expect(await screen.findByText('Saved')).toBeVisible();
});

test('in local use Enter runs only the screen close action', () => {
  const close = vi.fn();
  const { store } = renderWithProviders(
    <MessageDialog open type="success" desc="Sent" onClose={close} />,
    { preloadedState: { msg: error } },
  );
  fireEvent.keyDown(document.body, { key: 'Enter' });
  expect(close).toHaveBeenCalledOnce();
  expect(store.getState().msg.open).toBe(true);
});
