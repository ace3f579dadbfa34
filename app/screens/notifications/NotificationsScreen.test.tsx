import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { failure, fakeCentre, held, type FakeAnswer, type FakeReply } from '../../api/accounts/testing/fakeCentre';
import type { Notification } from '../../api/operations';
import en from '../../i18n/catalogues/en-us.json';
import { renderWithProviders } from '../../test/render';
import { notificationDate } from './notificationDate';
import { NotificationsScreen } from './NotificationsScreen';

// Time stamps made from local times, so the shown day does not depend on the machine's zone.
const welcome: Notification = {
  id: '1',
  title: 'Welcome',
  body: 'Practise 30 minutes a day.',
  read: true,
  createdAt: new Date(2024, 8, 2, 9, 0).toISOString(),
};
const newExercise: Notification = {
  id: '2',
  title: 'A new exercise',
  body: 'The human calendar is here.',
  read: false,
  createdAt: new Date(2024, 9, 14, 23, 30).toISOString(),
};

function openNotifications(answers: Record<string, FakeAnswer>) {
  const centre = fakeCentre({
    READ_NOTIFICATION: (variables) => ({ data: { readNotification: { id: variables.notificationId } } }),
    ...answers,
  });
  const rendered = renderWithProviders(
    <centre.Provider>
      <NotificationsScreen />
    </centre.Provider>,
    {
      route: '/graduated/notifications',
      preloadedState: {
        general: { exercise: null, program: null, sound: false, language: 'en-us', mode: 'graduated' },
        user: { id: 'u-1', fullName: 'Anu Enkh', email: 'anu@example.com', code: '100001', avatar: '', loggedIn: true },
      },
    },
  );
  return { ...rendered, centre };
}

const listOf = (...notifications: Notification[]): FakeReply => ({ data: { notifications } });
// Hidden too: an open dialog hides the page behind it from the accessibility tree.
const items = () => screen.queryAllByRole('listitem', { hidden: true });
const item = (title: string) => items().find((entry) => entry.textContent?.includes(title))!;

describe('NotificationsScreen', () => {
  test('a light spinner stands in for the list while it loads; then each item shows its title and day', async () => {
    const reply = held<FakeReply>();
    const { centre } = openNotifications({ NOTIFICATIONS: () => reply.promise });
    expect(screen.getByRole('progressbar')).toBeInTheDocument();

    reply.release(listOf(newExercise, welcome));
    await waitFor(() => expect(items()).toHaveLength(2));
    expect(screen.queryByRole('progressbar')).not.toBeInTheDocument();
    expect(screen.getByRole('heading', { name: en.notifications })).toBeInTheDocument();
    expect(items().map((entry) => [entry.textContent, entry.dataset.read])).toEqual([
      ['A new exercise2024-10-14', 'false'],
      ['Welcome2024-09-02', 'true'],
    ]);
    expect(getComputedStyle(item('A new exercise')).backgroundColor).toBe('rgb(227, 232, 238)');
    expect(getComputedStyle(item('Welcome')).backgroundColor).not.toBe('rgb(227, 232, 238)');
    expect(centre.requests[0].variables).toEqual({ userId: 'u-1' });
  });

  test('an empty list shows the empty state, not an empty panel', async () => {
    openNotifications({ NOTIFICATIONS: listOf() });
    expect(await screen.findByText(en.noNotification)).toBeInTheDocument();
    expect(screen.queryByRole('heading', { name: en.notifications })).not.toBeInTheDocument();
  });

  test('opening an unread one shows it at once and marks it read on the server; the item stays grey', async () => {
    const { centre } = openNotifications({ NOTIFICATIONS: listOf(newExercise, welcome) });
    await waitFor(() => expect(items()).toHaveLength(2));
    await userEvent.click(within(item('A new exercise')).getAllByRole('button')[0]);

    const dialog = screen.getByRole('dialog');
    expect(dialog).toHaveTextContent('A new exercise2024-10-14The human calendar is here.');
    await waitFor(() => expect(centre.sent()).toEqual(['NOTIFICATIONS', 'READ_NOTIFICATION']));
    expect(centre.requests[1].variables).toEqual({ notificationId: '2' });
    expect(item('A new exercise').dataset.read).toBe('false');

    await userEvent.click(within(dialog).getByRole('button', { name: en.close }));
    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
  });

  test('"no" on the delete confirmation sends nothing', async () => {
    const { centre } = openNotifications({ NOTIFICATIONS: listOf(newExercise, welcome) });
    await waitFor(() => expect(items()).toHaveLength(2));
    await userEvent.click(within(item('Welcome')).getByRole('button', { name: en.deleteNotification }));

    const dialog = screen.getByRole('dialog');
    expect(dialog).toHaveTextContent(en.confirmDeleteNotification);
    await userEvent.click(within(dialog).getByRole('button', { name: en.no }));
    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
    expect(centre.sent()).toEqual(['NOTIFICATIONS']);
  });

  test('"yes" deletes the chosen one, asks the server for the list again and closes', async () => {
    let list = [newExercise, welcome];
    const { centre } = openNotifications({
      NOTIFICATIONS: () => listOf(...list),
      DELETE_NOTIFICATION: (variables) => {
        list = list.filter((entry) => entry.id !== variables.notificationId);
        return { data: { deleteNotification: true } };
      },
    });
    await waitFor(() => expect(items()).toHaveLength(2));
    await userEvent.click(within(item('Welcome')).getByRole('button', { name: en.deleteNotification }));
    await userEvent.click(within(screen.getByRole('dialog')).getByRole('button', { name: en.yes }));

    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
    expect(centre.sent()).toEqual(['NOTIFICATIONS', 'DELETE_NOTIFICATION', 'NOTIFICATIONS']);
    expect(centre.requests[1].variables).toEqual({ notificationId: '1' });
    expect(items().map((entry) => entry.textContent)).toEqual(['A new exercise2024-10-14']);
  });

  test('a refused deletion keeps the confirmation open and shows why', async () => {
    const { store, centre } = openNotifications({
      NOTIFICATIONS: listOf(newExercise),
      DELETE_NOTIFICATION: failure('NOT_FOUND'),
    });
    await waitFor(() => expect(items()).toHaveLength(1));
    await userEvent.click(within(item('A new exercise')).getByRole('button', { name: en.deleteNotification }));
    await userEvent.click(within(screen.getByRole('dialog')).getByRole('button', { name: en.yes }));

    await waitFor(() => expect(store.getState().msg).toMatchObject({ open: true, desc: en.error.notFound }));
    expect(screen.getByText(en.confirmDeleteNotification)).toBeInTheDocument();
    expect(centre.sent()).toEqual(['NOTIFICATIONS', 'DELETE_NOTIFICATION']);
    expect(items()).toHaveLength(1);
  });
});

describe('notificationDate', () => {
  test.each([
    { createdAt: new Date(2024, 0, 5, 0, 10).toISOString(), day: '2024-01-05' },
    { createdAt: String(new Date(2023, 11, 31, 23, 59).getTime()), day: '2023-12-31' },
    { createdAt: 'not a time', day: 'not a time' },
  ])('$createdAt is shown as $day', ({ createdAt, day }) => {
    expect(notificationDate(createdAt)).toBe(day);
  });
});
