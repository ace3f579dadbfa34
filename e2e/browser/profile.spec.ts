import type { Locator, Page } from '@playwright/test';
import {
  askCentre,
  demoGraduate,
  demoNotifications,
  demoStudents,
  expect,
  signInDemoGraduate,
  signInDemoStudent,
  test,
} from './centre';
import { catalogues } from './fixtures';

const en = catalogues['en-us'];
const mn = catalogues['mn-mn'];

/** The day of a time stamp in this machine's zone, which the browser shares. */
function localDay(timeStamp: string): string {
  const moment = new Date(timeStamp);
  const pad = (value: number) => String(value).padStart(2, '0');
  return `${moment.getFullYear()}-${pad(moment.getMonth() + 1)}-${pad(moment.getDate())}`;
}

const rows = (panel: Locator) => panel.getByRole('button').or(panel.getByRole('switch'));
const storedGeneral = (page: Page) =>
  page.evaluate(() => JSON.parse(JSON.parse(localStorage.getItem('persist:zintaro-math')!).general));

test('a student sets sound and language on its profile and switches users', async ({ page, centre }) => {
  const student = demoStudents[0];
  await signInDemoStudent(page, centre, { sound: true });
  await page.goto('/programs');
  await page.getByRole('banner').getByText(student.firstName, { exact: true }).click();
  await expect(page).toHaveURL(/\/profile$/);

  const panel = page.getByTestId('profile-panel');
  await expect(page.getByTestId('profile-band')).toContainText(`${student.firstName} ${student.lastName}${en.code}: ${student.code}`);
  await expect(rows(panel)).toHaveText([en.sound, en.history.title, en.contact.contact, en.language]);
  await expect(page.getByText('v1.0.5')).toBeVisible();

  await panel.getByRole('switch', { name: en.sound }).click();
  await expect(panel.getByRole('switch', { name: en.sound })).toHaveAttribute('aria-checked', 'false');
  await expect.poll(async () => (await storedGeneral(page)).sound).toBe(false);

  await panel.getByRole('button', { name: en.language }).click();
  await page.getByRole('dialog').getByRole('button', { name: 'Монгол' }).click();
  await expect(page.getByRole('dialog')).toBeHidden();
  await expect(rows(panel)).toHaveText([mn.sound, mn.history.title, mn.contact.contact, mn.language]);

  // The language holds across a restart.
  await page.reload();
  await expect(panel.getByRole('switch', { name: mn.sound })).toHaveAttribute('aria-checked', 'false');

  await page.getByRole('button', { name: mn.auth.switchUsers }).click();
  await expect(page).toHaveURL(/\/students$/);
  await expect(page.getByRole('button', { name: `${student.firstName} ${student.lastName}`, exact: true })).toBeVisible();
});

test('a graduate reads and deletes notifications, then signs out', async ({ page, centre }) => {
  await signInDemoGraduate(page, centre);
  await page.goto('/profile');

  const panel = page.getByTestId('profile-panel');
  await expect(page.getByTestId('profile-band')).toContainText(demoGraduate.email);
  await expect(rows(panel)).toHaveText([
    en.sound,
    en.history.title,
    en.contact.contact,
    en.help.help,
    en.notifications,
    en.language,
  ]);
  await panel.getByRole('button', { name: en.notifications }).click();
  await expect(page).toHaveURL(/\/graduated\/notifications$/);

  // Newest first; the unread ones are grey.
  const newestFirst = [...demoNotifications].reverse();
  const items = page.getByRole('listitem');
  await expect(items).toHaveCount(newestFirst.length);
  await expect(items.first().locator('p').first()).toHaveText(newestFirst[0].title);
  expect(await items.evaluateAll((all) => all.map((item) => item.getAttribute('data-read')))).toEqual(
    newestFirst.map((notification) => String(notification.read)),
  );

  const unread = newestFirst.find((notification) => !notification.read)!;
  const unreadItem = items.filter({ hasText: unread.title });
  await unreadItem.getByRole('button').first().click();
  const detail = page.getByRole('dialog');
  await expect(detail).toContainText(unread.body);
  await expect(detail).toContainText(localDay(unread.createdAt));
  await detail.getByRole('button', { name: en.close }).click();
  await expect(detail).toBeHidden();
  await expect(unreadItem).toHaveAttribute('data-read', 'false');

  // The server marked it read: the list it gives next says so.
  await page.reload();
  await expect(items.filter({ hasText: unread.title })).toHaveAttribute('data-read', 'true');

  const doomed = newestFirst[newestFirst.length - 1];
  await items.filter({ hasText: doomed.title }).getByRole('button', { name: en.deleteNotification }).click();
  const confirm = page.getByRole('dialog');
  await expect(confirm).toContainText(en.confirmDeleteNotification);
  await confirm.getByRole('button', { name: en.yes }).click();
  await expect(confirm).toBeHidden();
  await expect(items).toHaveCount(newestFirst.length - 1);
  await expect(items.filter({ hasText: doomed.title })).toHaveCount(0);
  await page.reload();
  await expect(items).toHaveCount(newestFirst.length - 1);

  await page.getByRole('button', { name: 'back' }).click();
  await expect(page).toHaveURL(/\/profile$/);
  const refreshToken = await page.evaluate(() => localStorage.getItem('refreshToken'));
  await page.getByRole('button', { name: en.auth.logout }).click();
  await expect(page).toHaveURL(/\/$/);
  expect(await page.evaluate(() => localStorage.getItem('refreshToken'))).toBeNull();
  expect((await storedGeneral(page)).mode).toBe('graduated');

  // Signed out on the server too: the refresh token renews nothing any more.
  const renewal = await askCentre(
    centre,
    'graduate',
    'mutation ($refreshToken: String!) { refreshAccessTokenV2(refreshToken: $refreshToken) { accessToken } }',
    { refreshToken },
  );
  expect(renewal.errors?.length).toBeGreaterThan(0);
});
