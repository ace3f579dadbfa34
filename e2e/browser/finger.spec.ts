import type { Locator, Page } from '@playwright/test';
import { catalogues, demoStudent, expect, seedStore, test } from './fixtures';

const en = catalogues['en-us'];

// Whole runs of many steps: room for a busy machine.
test.describe.configure({ timeout: 60_000 });

async function startRun(page: Page, exercise: 'fingerRead' | 'fingerClick', settings: Record<string, unknown>) {
  await seedStore(page, {
    general: { exercise, program: null, sound: false, language: 'en-us', mode: 'student' },
    user: demoStudent,
    students: [demoStudent],
    fingerSettings: { type: 'twoHand', problemCount: 3, speed: 0, ...settings },
  });
  await page.goto('/exercise');
  // The countdown shows; which count a busy machine catches first does not matter here.
  await expect(page.getByRole('timer')).toBeVisible();
}

const counterShows = (page: Page, n: number, count: number) =>
  expect(page.getByText(`${en.problem}: ${n}/${count}`)).toBeVisible({ timeout: 10_000 });

/**
 * The number the lit fingers count inside `scope`: a thumb is five of its hand's unit, every other
 * lit finger one (tens on the left hand, units on the right).
 */
function countedValue(scope: Locator): Promise<number> {
  return scope.evaluate((root) => {
    let value = 0;
    for (const hand of root.querySelectorAll('[data-hand]')) {
      const unit = hand.getAttribute('data-hand') === 'left' ? 10 : 1;
      for (const glow of hand.querySelectorAll('[data-glow]')) {
        value += glow.getAttribute('data-glow') === '5' ? 5 * unit : unit;
      }
    }
    return value;
  });
}

const wholePage = (page: Page) => page.locator('body');

/** Each results row: the problem cell, correct answer cell and given answer cell, with the verdict. */
async function resultRows(page: Page) {
  await expect(page.getByRole('button', { name: en.retry })).toBeVisible();
  const rows = (await page.getByRole('row').all()).slice(1);
  return rows.map((row) => {
    const cells = row.getByRole('cell');
    return { problem: cells.nth(2), correct: cells.nth(3), given: cells.nth(4) };
  });
}

test('finger reading: the number counted on the lit fingers typed, a refused third character, results, retry', async ({ page }) => {
  await startRun(page, 'fingerRead', {});
  const answerField = page.getByLabel(en.result.myAnswer);
  const shown: number[] = [];

  await counterShows(page, 1, 3);
  shown.push(await countedValue(wholePage(page)));
  await page.keyboard.type(String(shown[0]));
  await page.keyboard.press('Enter');

  await counterShows(page, 2, 3);
  shown.push(await countedValue(wholePage(page)));
  await page.keyboard.type('777');
  await expect(answerField).toHaveValue('77');
  await page.keyboard.press('Enter');

  // Letters after the number are ignored when the answer is read.
  await counterShows(page, 3, 3);
  shown.push(await countedValue(wholePage(page)));
  await page.keyboard.type(`${shown[2]}x`);
  await expect(answerField).toHaveValue(`${shown[2]}x`.slice(0, 2));
  await page.keyboard.press('Enter');

  expect(shown.every((value) => value >= 1 && value <= 99)).toBe(true);
  const rows = await resultRows(page);
  const seen = [];
  for (const row of rows) {
    seen.push({
      problem: await countedValue(row.problem),
      correct: await row.correct.textContent(),
      given: await row.given.textContent(),
      verdict: await row.given.getAttribute('data-verdict'),
    });
  }
  const secondRight = shown[1] === 77;
  expect(seen).toEqual([
    { problem: shown[0], correct: String(shown[0]), given: String(shown[0]), verdict: 'correct' },
    { problem: shown[1], correct: String(shown[1]), given: '77', verdict: secondRight ? 'correct' : 'wrong' },
    { problem: shown[2], correct: String(shown[2]), given: `${shown[2]}x`.slice(0, 2), verdict: 'correct' },
  ]);
  await expect(page.getByText(`${en.result.correct}: ${secondRight ? 3 : 2}`)).toBeVisible();
  await expect(page.getByText(new RegExp(`^${en.result.time}: \\d+\\.\\d\\d ${en.settings.sec}$`))).toBeVisible();

  await page.getByRole('button', { name: en.retry }).click();
  await expect(page.getByRole('timer')).toBeVisible();
  await counterShows(page, 1, 3);
  await expect(answerField).toHaveValue('');
});

test('finger reading with a 2 s limit per problem: the time-out records what was typed and moves on', async ({ page }) => {
  await startRun(page, 'fingerRead', { problemCount: 2, speed: 2 });
  await counterShows(page, 1, 2);
  const first = await countedValue(wholePage(page));
  await page.keyboard.type(String(first));
  await counterShows(page, 2, 2);

  const rows = await resultRows(page);
  expect(await Promise.all(rows.map((row) => row.given.textContent()))).toEqual([String(first), '-']);
  expect(await Promise.all(rows.map((row) => row.given.getAttribute('data-verdict')))).toEqual(['correct', 'wrong']);
});

/** Presses the fingers that count `value`, from unlit hands: thumb first, then the highest finger. */
async function pressFingersFor(page: Page, value: number) {
  const tens = value - (value % 10);
  const units = value % 10;
  const presses = [tens >= 50 ? 50 : 0, tens % 50, units >= 5 ? 5 : 0, units % 5].filter((worth) => worth > 0);
  for (const worth of presses) await page.getByRole('button', { name: String(worth), exact: true }).click();
}

test('finger clicking: fingers pressed to the asked number, "ДАРААХ" untouched records nothing, results as hands', async ({ page }) => {
  await startRun(page, 'fingerClick', {});
  const next = page.getByRole('button', { name: 'ДАРААХ' });
  const asked: number[] = [];
  for (const n of [1, 2, 3]) {
    await counterShows(page, n, 3);
    asked.push(Number(await page.getByRole('status').textContent()));
    expect(await countedValue(wholePage(page))).toBe(0);
    if (n !== 2) {
      await pressFingersFor(page, asked[n - 1]);
      expect(await countedValue(wholePage(page))).toBe(asked[n - 1]);
    }
    await next.click();
  }

  const rows = await resultRows(page);
  const seen = [];
  for (const row of rows) {
    seen.push({
      problem: Number(await row.problem.textContent()),
      correct: await countedValue(row.correct),
      given: await countedValue(row.given),
      verdict: await row.given.getAttribute('data-verdict'),
    });
  }
  expect(seen).toEqual([
    { problem: asked[0], correct: asked[0], given: asked[0], verdict: 'correct' },
    { problem: asked[1], correct: asked[1], given: 0, verdict: 'wrong' },
    { problem: asked[2], correct: asked[2], given: asked[2], verdict: 'correct' },
  ]);
  await expect(page.getByText(`${en.result.correct}: 2`)).toBeVisible();
  await expect(page.getByText(`${en.result.wrong}: 1`)).toBeVisible();
});

test('finger clicking with the left hand only: tens on the one hand shown', async ({ page }) => {
  await startRun(page, 'fingerClick', { type: 'leftHand', problemCount: 1 });
  await counterShows(page, 1, 1);
  const asked = Number(await page.getByRole('status').textContent());
  expect(asked % 10).toBe(0);
  await expect(page.locator('[data-hand]')).toHaveCount(1);
  await expect(page.locator('[data-hand="left"]')).toHaveCount(1);
  await pressFingersFor(page, asked);
  await page.getByRole('button', { name: 'ДАРААХ' }).click();

  const [row] = await resultRows(page);
  expect(await countedValue(row.given)).toBe(asked);
  await expect(row.given).toHaveAttribute('data-verdict', 'correct');
});
