import { signInDemoStudent, test as withCentre } from './centre';
import { applicationStarted, catalogues, demoStudent, expect, seedStore, test } from './fixtures';

const STORE_KEY = 'persist:zintaro-math';
const SLICES = [
  'general', 'user', 'students', 'msg', 'fingerSettings', 'additionSettings', 'subtractionSettings',
  'additionAndSubtractionSettings', 'multiplicationSettings', 'divisionSettings', 'addition10Settings',
  'humanCalendarSettings', 'todaySpentTime', 'totalSpentTime', 'exam',
];
const button = (text: string) => ({ name: new RegExp(`^${text}$`, 'i') });

test('first start shows the mode chooser in Mongolian and saves the whole store', async ({ page }) => {
  const mn = catalogues['mn-mn'];
  await page.goto('/');
  await expect(page.getByRole('button', button(mn.student))).toBeVisible();
  await expect(page.getByRole('button', button(mn.graduated))).toBeVisible();
  await expect(page.getByText('Монгол')).toBeVisible();
  await expect(page.getByText('v1.0.5')).toBeVisible();

  await expect.poll(() => page.evaluate((key) => localStorage.getItem(key), STORE_KEY)).not.toBeNull();
  const stored = JSON.parse((await page.evaluate((key) => localStorage.getItem(key), STORE_KEY))!);
  expect(Object.keys(stored)).toEqual([...SLICES, '_persist']);
  for (const member of Object.values(stored)) expect(typeof member).toBe('string');
  expect(JSON.parse(stored._persist)).toEqual({ version: 4, rehydrated: true });
  expect(JSON.parse(stored.general)).toMatchObject({ mode: 'student', language: 'mn-mn', sound: true });
});

test('a language chosen on the mode chooser is kept across a reload', async ({ page }) => {
  await page.goto('/');
  await page.getByText('Монгол').click();
  await page.getByRole('option', { name: 'English' }).click();
  await expect(page.getByRole('button', button(catalogues['en-us'].student))).toBeVisible();
  await page.reload();
  await expect(page.getByRole('button', button(catalogues['en-us'].graduated))).toBeVisible();
  await expect(page.getByText('English')).toBeVisible();
});

test('choosing a mode leads to its sign-in path', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('button', button(catalogues['mn-mn'].graduated)).click();
  await expect(page).toHaveURL(/\/graduated\/login$/);
  await page.goto('/');
  await page.getByRole('button', button(catalogues['mn-mn'].student)).click();
  await expect(page).toHaveURL(/\/students$/);
  const general = await page.evaluate((key) => JSON.parse(JSON.parse(localStorage.getItem(key)!).general), STORE_KEY);
  expect(general.mode).toBe('student');
});

test.describe('guards', () => {
  for (const path of ['/programs', '/profile', '/exercise', '/teacher/exam']) {
    test(`signed out at ${path} goes to the mode chooser`, async ({ page }) => {
      await page.goto(path);
      await expect(page).toHaveURL(/\/$/);
      await expect(page.getByText('v1.0.5')).toBeVisible();
    });
  }

  // The program list checks the sign-in with the centre, so these students hold real tokens.
  for (const path of ['/', '/students', '/teacher/login']) {
    withCentre(`signed in at ${path} goes to the program list`, async ({ page, centre }) => {
      await signInDemoStudent(page, centre);
      await page.goto(path);
      await expect(page).toHaveURL(/\/programs$/);
    });
  }

  test('offline, the add-student path shows the offline screen', async ({ page, context }) => {
    await page.goto('/');
    // Offline, the application's script could not be fetched any more.
    await applicationStarted(page);
    await context.setOffline(true);
    await page.evaluate(() => {
      history.pushState({}, '', '/students/add');
      dispatchEvent(new PopStateEvent('popstate'));
    });
    await expect(page.getByText(catalogues['mn-mn'].error.checkInternet)).toBeVisible();
    await context.setOffline(false);
  });
});

test('the help entry opens and closes', async ({ page }) => {
  const en = catalogues['en-us'];
  await seedStore(page, {
    general: { exercise: null, program: null, sound: false, language: 'en-us', mode: 'graduated' },
    user: { ...demoStudent, character: undefined },
  });
  await page.goto('/graduated/help');
  await expect(page.getByText(en.help.help, { exact: true })).toBeVisible();
  const answer = page.getByText(en.help.help2Answer);
  await expect(answer).toBeHidden();
  await page.getByText(en.help.help2).click();
  await expect(answer).toBeVisible();
  await page.getByText(en.help.help2).click();
  await expect(answer).toBeHidden();
});
