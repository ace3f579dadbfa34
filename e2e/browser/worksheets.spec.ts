import { readFileSync } from 'node:fs';
import type { Page } from '@playwright/test';
import { demoTeacher, expect, test } from './centre';
import { catalogues, seedStore } from './fixtures';

const en = catalogues['en-us'];
const exactly = (text: string) => ({ name: new RegExp(`^${text.replace(/[/]/g, '\\/')}$`, 'i') });

/** The entrance code of the build under test, read where the build reads it. */
const TEACHER_ENTRANCE_CODE = /^VITE_TEACHER_ENTRANCE_CODE=(\d{6})$/m.exec(
  readFileSync(new URL('../../app/.env', import.meta.url), 'utf8'),
)![1];

// The program list leaves its token check in flight; its answer no longer matters.
test.afterEach(async ({ page }) => {
  await page.unrouteAll({ behavior: 'ignoreErrors' });
});

/** The demo teacher signs in as a teacher does: the entrance code, then e-mail and password. */
async function signInTeacher(page: Page) {
  await seedStore(page, {
    general: { exercise: null, program: null, sound: false, language: 'en-us', mode: 'student' },
  });
  await page.goto('/students/add');
  await expect(page.getByText(en.auth.enterStudentCode)).toBeVisible();
  await page.keyboard.type(TEACHER_ENTRANCE_CODE);
  await page.keyboard.press('Enter');
  await expect(page).toHaveURL(/\/teacher\/login$/);
  await page.getByLabel(en.auth.email).fill(demoTeacher.email);
  await page.getByLabel(en.auth.password).fill(demoTeacher.password);
  await page.getByRole('button', exactly(en.login)).click();
  await expect(page).toHaveURL(/\/programs$/);
}

/** Picks `value` in the drop-down of a column in one row of the settings table. */
async function choose(page: Page, row: number, column: string, value: string) {
  await page.getByRole('row').nth(row).getByRole('combobox', { name: new RegExp(column) }).click();
  await page.getByRole('option', { name: value, exact: true }).click();
}

test('a teacher opens the worksheet of addition and plays a live exam back to its circles', async ({ page }) => {
  await signInTeacher(page);
  await page.getByRole('button', exactly(en.exercise.addition)).click();
  await expect(page).toHaveURL(/\/exercise\/settings$/);
  await page.getByRole('button', exactly(en.settings.exam)).click();
  await expect(page).toHaveURL(/\/teacher\/exam$/);

  // Two short rows: the default one shortened, and a copy of it at another speed.
  await choose(page, 1, 'Үйлдлийн тоо', '2');
  await choose(page, 1, 'Хурд', '0.5');
  await page.getByRole('button', { name: 'Нэмэх' }).click();
  await choose(page, 2, 'Хурд', '0.8');
  await page.getByRole('button', { name: 'Эхлүүлэх' }).click();

  const circles = page.getByRole('button', { name: /сек/ });
  await expect(circles).toHaveText(['0.5 сек2 тоо', '0.8 сек2 тоо']);
  await circles.nth(1).click();

  // The countdown, the flashed numbers, then the circles again with both coloured as played.
  await expect(page.getByRole('timer')).toBeVisible();
  await expect(page.getByLabel('flashed number')).toBeVisible({ timeout: 10_000 });
  await expect(circles).toHaveCount(2, { timeout: 10_000 });
  await expect(circles.nth(0)).toHaveAttribute('data-played', 'true');
  await expect(circles.nth(1)).toHaveAttribute('data-played', 'true');

  // A browser has no host to save to: the answer sheet says so and the circles stay.
  await page.getByRole('button', { name: 'Хариу татах' }).click();
  const dialog = page.getByRole('dialog');
  await expect(dialog).toContainText(en.error.worksheetNoHost);
  await dialog.getByRole('button', exactly(en.close)).click();
  await expect(circles).toHaveCount(2);

  // The way back leads to the table, which kept both rows.
  await page.getByRole('button', { name: 'back' }).click();
  await expect(page.getByRole('row')).toHaveCount(3);
});
