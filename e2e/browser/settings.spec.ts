import type { Page } from '@playwright/test';
import { demoGraduate, expect, signInDemoStudent, test } from './centre';
import { catalogues, seedStore } from './fixtures';

const en = catalogues['en-us'];
const programNames = [
  en.exercise.addition,
  en.exercise.additionAndSubtraction,
  en.exercise.finger,
  en.exercise.multiplicationAndDivision,
  en.exercise.add10DigitNumber,
  en.exercise.humanCalendar,
];
const cardName = (name: string) => new RegExp(`^${name.replace(/[/]/g, '\\/')}$`, 'i');

/** The stored value of one slice, as the app saved it. */
async function storedSlice(page: Page, slice: string) {
  return page.evaluate((name) => {
    const stored = JSON.parse(localStorage.getItem('persist:zintaro-math') ?? '{}');
    return JSON.parse(stored[name] ?? 'null');
  }, slice);
}

test('a student picks a program, changes its settings and starts', async ({ page, centre }) => {
  await signInDemoStudent(page, centre);
  await page.goto('/programs');

  for (const name of programNames) {
    await expect(page.getByRole('button', { name: cardName(name) })).toBeVisible();
  }
  await expect(page.getByTestId('status-light')).toHaveCount(6);

  await page.getByRole('button', { name: cardName(en.exercise.additionAndSubtraction) }).click();
  await expect(page).toHaveURL(/\/exercise\/settings$/);

  // The program's first exercise is chosen; switch to the other one and set it up.
  await page.getByRole('button', { name: en.exercise.subtraction, exact: true }).click();
  const digits = page.getByRole('group', { name: en.settings.digitToUse });
  await digits.getByRole('button', { name: '7', exact: true }).click();
  await page.getByRole('group', { name: en.settings.actionNumber }).getByRole('button', { name: 'next' }).click();
  await page.getByRole('group', { name: en.settings.speed }).getByRole('combobox').click();
  await page.getByRole('option', { name: '2.5 sec' }).click();

  await page.getByRole('button', { name: en.settings.start }).click();
  await expect(page).toHaveURL(/\/exercise$/);

  await expect
    .poll(() => storedSlice(page, 'subtractionSettings'))
    .toMatchObject({ numberCount: 6, speed: 2.5, error: null });
  const subtraction = await storedSlice(page, 'subtractionSettings');
  expect(subtraction.numbers.filter((d: { selected: boolean }) => !d.selected)).toEqual([{ value: 7, selected: false }]);
  expect((await storedSlice(page, 'general')).exercise).toBe('subtraction');
});

test('a graduate sees five programs and no finger program', async ({ page }) => {
  // The program list checks the sign-in with the centre, so the graduate signs in for real.
  await seedStore(page, {
    general: { exercise: null, program: null, sound: false, language: 'en-us', mode: 'graduated' },
  });
  await page.goto('/graduated/login');
  await page.getByLabel(en.auth.email).fill(demoGraduate.email);
  await page.getByLabel(en.auth.password).fill(demoGraduate.password);
  await page.getByRole('button', { name: new RegExp(`^${en.auth.login}$`, 'i') }).click();
  await expect(page).toHaveURL(/\/programs$/);

  for (const name of programNames.filter((name) => name !== en.exercise.finger)) {
    await expect(page.getByRole('button', { name: cardName(name) })).toBeVisible();
  }
  await expect(page.getByRole('button', { name: cardName(en.exercise.finger) })).toHaveCount(0);
  await expect(page.getByTestId('status-light')).toHaveCount(0);
});
