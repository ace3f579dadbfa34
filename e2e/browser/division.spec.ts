import type { Page } from '@playwright/test';
import { catalogues, demoStudent, expect, seedStore, test } from './fixtures';

const en = catalogues['en-us'];

async function startRun(page: Page, record: Record<string, unknown>) {
  await seedStore(page, {
    general: { exercise: 'division', program: null, sound: false, language: 'en-us', mode: 'student' },
    user: demoStudent,
    students: [demoStudent],
    divisionSettings: { problemCount: 3, dividerDigit: 2, dividerDigit2: 1, speed: 0, error: null, ...record },
  });
  await page.goto('/exercise');
  await expect(page.getByRole('timer')).toBeVisible();
}

/** The problem on the screen, once the counter shows problem `n` of `count`. */
async function problemShown(page: Page, n: number, count: number) {
  await expect(page.getByText(`${en.problem}: ${n}/${count}`)).toBeVisible({ timeout: 10_000 });
  const [dividend, , divisor] = await page.getByTestId('division-problem').locator('> *').allTextContents();
  return { dividend: BigInt(dividend), divisor: BigInt(divisor), quotient: BigInt(dividend) / BigInt(divisor) };
}

/** Each results row: problem, correct answer, given answer and its verdict. */
async function resultRows(page: Page) {
  const rows = page.getByRole('row');
  await expect(rows.first()).toBeVisible();
  const all = await rows.all();
  return Promise.all(
    all.slice(1).map(async (row) => {
      const cells = row.getByRole('cell');
      return [
        await cells.nth(2).textContent(),
        await cells.nth(3).textContent(),
        await cells.nth(4).textContent(),
        await cells.nth(4).getAttribute('data-verdict'),
      ];
    }),
  );
}

const answerField = (page: Page) => page.getByLabel(en.result.myAnswer);

test('division: answers read from the screen, a refused third character, results, and a retry with new problems', async ({ page }) => {
  await startRun(page, {});
  const asked: string[] = [];
  const first = await problemShown(page, 1, 3);
  asked.push(`${first.dividend} ÷ ${first.divisor} =`);
  await page.keyboard.type(`${first.quotient}`);
  await page.keyboard.press('Enter');

  const second = await problemShown(page, 2, 3);
  asked.push(`${second.dividend} ÷ ${second.divisor} =`);
  await page.keyboard.type('987');
  await expect(answerField(page)).toHaveValue('98');
  await page.keyboard.press('Enter');

  const third = await problemShown(page, 3, 3);
  asked.push(`${third.dividend} ÷ ${third.divisor} =`);
  await page.keyboard.type(`${third.quotient}x`.slice(0, 2));
  await page.keyboard.press('Enter');

  const rows = await resultRows(page);
  const thirdGiven = `${third.quotient}x`.slice(0, 2);
  expect(rows).toEqual([
    [asked[0], `${first.quotient}`, `${first.quotient}`, 'correct'],
    [asked[1], `${second.quotient}`, '98', 'wrong'],
    [asked[2], `${third.quotient}`, thirdGiven, 'correct'],
  ]);
  await expect(page.getByText(`${en.result.correct}: 2`)).toBeVisible();
  await expect(page.getByText(`${en.result.wrong}: 1`)).toBeVisible();
  await expect(page.getByText(new RegExp(`^${en.result.time}: \\d+\\.\\d{2} ${en.settings.sec}$`))).toBeVisible();

  await page.getByRole('button', { name: en.retry }).click();
  await expect(page.getByRole('timer')).toBeVisible();
  const retried: string[] = [];
  for (let n = 1; n <= 3; n += 1) {
    const problem = await problemShown(page, n, 3);
    retried.push(`${problem.dividend} ÷ ${problem.divisor} =`);
    await page.keyboard.type(`${problem.quotient}`);
    await page.keyboard.press('Enter');
  }
  expect(retried).not.toEqual(asked);
  await expect(page.getByText(`${en.result.correct}: 3`)).toBeVisible();
  await expect(page.getByText(`${en.result.wrong}: 0`)).toBeVisible();
});

test('division time-out: each problem moves on after its 2 s, recording what was typed', async ({ page }) => {
  await startRun(page, { speed: 2, problemCount: 2 });
  const first = await problemShown(page, 1, 2);
  await expect(page.getByRole('progressbar')).toBeVisible();
  const second = await problemShown(page, 2, 2);
  await page.keyboard.type(`${second.quotient}`);
  const rows = await resultRows(page);
  expect(rows).toEqual([
    [`${first.dividend} ÷ ${first.divisor} =`, `${first.quotient}`, '-', 'wrong'],
    [`${second.dividend} ÷ ${second.divisor} =`, `${second.quotient}`, `${second.quotient}`, 'correct'],
  ]);
  const time = await page.getByText(new RegExp(`^${en.result.time}: `)).textContent();
  const seconds = Number(time!.match(/(\d+\.\d{2})/)![1]);
  expect(seconds).toBeGreaterThanOrEqual(3.95);
  expect(seconds).toBeLessThan(6);
});

test('finishing a five-problem division after two answers shows five rows, three of them "-" and wrong', async ({ page }) => {
  await startRun(page, { problemCount: 5 });
  for (let n = 1; n <= 2; n += 1) {
    const problem = await problemShown(page, n, 5);
    await page.keyboard.type(`${problem.quotient}`);
    await page.keyboard.press('Enter');
  }
  await problemShown(page, 3, 5);
  await page.getByRole('button', { name: en.finish }).click();
  const rows = await resultRows(page);
  expect(rows.map((row) => [row[2], row[3]]).slice(2)).toEqual([
    ['-', 'wrong'],
    ['-', 'wrong'],
    ['-', 'wrong'],
  ]);
  expect(rows.slice(0, 2).every((row) => row[3] === 'correct')).toBe(true);
  await expect(page.getByText(`${en.result.correct}: 2`)).toBeVisible();
  await expect(page.getByText(`${en.result.wrong}: 3`)).toBeVisible();
});

test('started from its settings screen, the run goes back there from the results; leaving mid-run stops it', async ({ page }) => {
  await seedStore(page, {
    general: { exercise: 'division', program: null, sound: false, language: 'en-us', mode: 'student' },
    user: demoStudent,
    students: [demoStudent],
    divisionSettings: { problemCount: 1, dividerDigit: 2, dividerDigit2: 1, speed: 0, error: null },
  });
  await page.goto('/exercise/settings');
  await page.getByRole('button', { name: en.settings.start }).click();
  await expect(page).toHaveURL(/\/exercise$/);
  const problem = await problemShown(page, 1, 1);
  await page.keyboard.type(`${problem.quotient}`);
  await page.keyboard.press('Enter');
  await expect(page.getByText(`${en.result.correct}: 1`)).toBeVisible();
  await page.getByRole('button', { name: 'back' }).click();
  await expect(page).toHaveURL(/\/exercise\/settings$/);

  // Leaving during the countdown: nothing of the run comes back later.
  await page.getByRole('button', { name: en.settings.start }).click();
  await expect(page.getByRole('timer')).toBeVisible();
  await page.getByRole('button', { name: 'back' }).click();
  await expect(page).toHaveURL(/\/exercise\/settings$/);
  await page.waitForTimeout(3500);
  await expect(page).toHaveURL(/\/exercise\/settings$/);
  await expect(page.getByRole('timer')).toHaveCount(0);
});
