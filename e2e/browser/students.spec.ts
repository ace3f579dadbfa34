import type { Page } from '@playwright/test';
import { APP_CENTRE_ORIGIN, demoStudents, expect, test, type Centre } from './centre';
import { catalogues, seedStore } from './fixtures';

const en = catalogues['en-us'];
const [first, second] = demoStudents;
const recordOf = ({ id, code, firstName, lastName }: (typeof demoStudents)[number], character: number) => ({
  id,
  code,
  firstName,
  lastName,
  fullName: `${firstName} ${lastName}`,
  loggedIn: true,
  character,
});

/**
 * Two children added on this device earlier, newest first, nobody signed in: the store and the
 * student token map as adding them left them. Returns the tokens the centre gave each.
 */
async function twoStudentsOnDevice(page: Page, centre: Centre) {
  const tokens = { [first.id]: await centre.studentTokens(first.code), [second.id]: await centre.studentTokens(second.code) };
  await seedStore(page, {
    general: { exercise: null, program: null, sound: false, language: 'en-us', mode: 'student' },
    students: [recordOf(second, 4), recordOf(first, 0)],
  });
  await page.addInitScript((map) => {
    if (sessionStorage.getItem('e2e-student-tokens')) return;
    sessionStorage.setItem('e2e-student-tokens', '1');
    localStorage.setItem('studentTokens', JSON.stringify(map));
  }, tokens);
  return tokens;
}

const card = (page: Page, student: (typeof demoStudents)[number]) =>
  page.getByRole('button', { name: `${student.firstName} ${student.lastName}`, exact: true });
const deleteControl = (page: Page, student: (typeof demoStudents)[number]) =>
  card(page, student).locator('..').getByRole('button', { name: en.deleteStudent });
const storedTokenIds = (page: Page) =>
  page.evaluate(() => Object.keys(JSON.parse(localStorage.getItem('studentTokens') ?? '{}')));

/** Whether the centre still takes this access token. */
async function accepted(centre: Centre, accessToken: string): Promise<boolean> {
  const response = await fetch(`${centre.url}/student/api`, {
    method: 'POST',
    headers: { 'content-type': 'application/json', authorization: `Bearer2 ${accessToken}` },
    body: JSON.stringify({ query: '{ softwareUserVerifyAccessToken }' }),
  });
  const reply = (await response.json()) as { errors?: unknown[] };
  return !reply.errors;
}

test('a child picks its card, practises as itself, switches back and finds both cards', async ({ page, centre }) => {
  await twoStudentsOnDevice(page, centre);
  await page.goto('/students');
  await expect(card(page, second)).toContainText(`${second.lastName}${second.firstName}${en.code}: ${second.code}`);
  await expect(card(page, first)).toContainText(`${en.code}: ${first.code}`);
  await expect(page.getByRole('button', { name: en.addStudent })).toBeVisible();

  await card(page, second).click();
  await expect(page).toHaveURL(/\/programs$/);
  await expect(page.getByRole('banner').getByText(second.firstName, { exact: true })).toBeVisible();

  await page.getByRole('banner').getByText(second.firstName, { exact: true }).click();
  await expect(page).toHaveURL(/\/profile$/);
  await page.getByRole('button', { name: en.auth.switchUsers }).click();
  await expect(page).toHaveURL(/\/students$/);
  await expect(card(page, second)).toBeVisible();
  await expect(card(page, first)).toBeVisible();
  expect(await storedTokenIds(page)).toEqual([first.id, second.id]);
});

test('removing the children one by one signs each out on the centre and leaves only the add tile', async ({ page, centre }) => {
  const tokens = await twoStudentsOnDevice(page, centre);
  await page.goto('/students');

  await deleteControl(page, first).click();
  const dialog = page.getByRole('dialog');
  await expect(dialog).toContainText(`Are you sure to delete student ${first.firstName}?`);
  await dialog.getByRole('button', { name: en.no }).click();
  await expect(dialog).toBeHidden();
  await expect(card(page, first)).toBeVisible();

  await deleteControl(page, first).click();
  await page.getByRole('dialog').getByRole('button', { name: en.yes }).click();
  await expect(page.getByRole('dialog')).toBeHidden();
  await expect(card(page, first)).toHaveCount(0);
  expect(await storedTokenIds(page)).toEqual([second.id]);
  expect(await accepted(centre, tokens[first.id].accessToken)).toBe(false);
  expect(await accepted(centre, tokens[second.id].accessToken)).toBe(true);

  await deleteControl(page, second).click();
  await page.getByRole('dialog').getByRole('button', { name: en.yes }).click();
  await expect(page.getByRole('dialog')).toBeHidden();
  await expect(card(page, second)).toHaveCount(0);
  expect(await storedTokenIds(page)).toEqual([]);

  // After a restart the list is still empty: only the add tile, which opens the add-student screen.
  await page.reload();
  await expect(page.getByRole('button', { name: en.addStudent })).toBeVisible();
  await expect(page.getByRole('button', { name: en.deleteStudent })).toHaveCount(0);
  await page.getByRole('button', { name: en.addStudent }).click();
  await expect(page).toHaveURL(/\/students\/add$/);
});

test('a removal the centre never hears of keeps the child and its tokens', async ({ page, centre }) => {
  await twoStudentsOnDevice(page, centre);
  await page.goto('/students');
  // Registered after the fixture's reroute, so it answers first: the connection fails.
  await page.route(`${APP_CENTRE_ORIGIN}/**`, (route) => route.abort('internetdisconnected'));

  await deleteControl(page, first).click();
  await page.getByRole('dialog').getByRole('button', { name: en.yes }).click();
  const message = page.getByRole('dialog', { name: en.failed });
  await expect(message).toBeVisible();
  await message.getByRole('button', { name: en.close }).click();

  await expect(page.getByRole('dialog')).toBeHidden();
  await expect(card(page, first)).toBeVisible();
  expect(await storedTokenIds(page)).toEqual([first.id, second.id]);
});
