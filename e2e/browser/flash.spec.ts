import type { Page } from '@playwright/test';
import { catalogues, demoStudent, expect, seedStore, test } from './fixtures';

const en = catalogues['en-us'];
const allDigits = [1, 2, 3, 4, 5, 6, 7, 8, 9].map((value) => ({ value, selected: true }));

// 0.6 s periods: long enough that even a busy test machine skips no whole period between frames.
// The 0.1 s frame timing is measured by the flasher benchmark and the schedule's unit tests.
const settingsOf = {
  addition: (record: object) => ({
    additionSettings: { numberCount: 4, minDigit: 1, maxDigit: 3, speed: 0.6, answerLimit: null, numbers: allDigits, error: null, ...record },
  }),
  subtraction: (record: object) => ({
    subtractionSettings: { numberCount: 4, minDigit: 1, maxDigit: 3, speed: 0.6, answerLimit: null, numbers: allDigits, error: null, ...record },
  }),
  additionAndSubtraction: (record: object) => ({
    additionAndSubtractionSettings: {
      numberCount: 4,
      minDigit: 1,
      maxDigit: 3,
      speed: 0.6,
      answerLimit: null,
      addNumbers: allDigits,
      subNumbers: allDigits,
      error: null,
      ...record,
    },
  }),
};
type FlashExercise = keyof typeof settingsOf;

/**
 * Opens the run with the given settings. The page's canvas drawing is watched from the test side:
 * every drawn text and every clearing is logged with its time, so the test knows what the child saw.
 */
async function startRun(page: Page, exercise: FlashExercise, record: object = {}) {
  await page.addInitScript(() => {
    const log: { op: 'draw' | 'clear'; text?: string; at: number }[] = [];
    (window as unknown as { canvasLog: typeof log }).canvasLog = log;
    const proto = CanvasRenderingContext2D.prototype;
    const fillText = proto.fillText;
    const clearRect = proto.clearRect;
    proto.fillText = function (text, ...rest) {
      log.push({ op: 'draw', text: String(text), at: performance.now() });
      return fillText.call(this, text, ...rest);
    };
    proto.clearRect = function (...args) {
      log.push({ op: 'clear', at: performance.now() });
      return clearRect.apply(this, args);
    };
  });
  await seedStore(page, {
    general: { exercise, program: null, sound: false, language: 'en-us', mode: 'student' },
    user: demoStudent,
    students: [demoStudent],
    ...settingsOf[exercise](record),
  });
  await page.goto('/exercise');
}

const canvasLog = (page: Page) =>
  page.evaluate(() => (window as unknown as { canvasLog: { op: string; text?: string; at: number }[] }).canvasLog.splice(0));

/** Waits for the countdown, the flashing and the answer field; returns the numbers drawn. */
async function watchNumbers(page: Page): Promise<bigint[]> {
  await expect(page.getByRole('timer')).toBeVisible();
  await expect(page.getByLabel(en.result.myAnswer)).toBeFocused({ timeout: 15_000 });
  return (await canvasLog(page)).filter((entry) => entry.op === 'draw').map((entry) => BigInt(entry.text!));
}

/** "12 + 7 - 3" as the results write the chain. */
const chain = (numbers: bigint[]) =>
  numbers.map((value, index) => (index === 0 ? `${value}` : value < 0n ? `- ${-value}` : `+ ${value}`));

async function expectResults(page: Page, numbers: bigint[], given: string, correct: number, wrong: number) {
  const sum = numbers.reduce((total, value) => total + value, 0n);
  await expect(page.getByTestId('flashed-numbers').locator('> *')).toHaveText(chain(numbers));
  const row = page.getByTestId('flash-answer-row');
  await expect(row.locator('h2').first()).toHaveText(sum.toString());
  await expect(row.locator('[data-verdict]').last()).toHaveText(given);
  await expect(page.getByText(`${en.result.correct}: ${correct}`)).toBeVisible();
  await expect(page.getByText(`${en.result.wrong}: ${wrong}`)).toBeVisible();
  await expect(page.getByText(new RegExp(`^${en.result.time}: \\d+\\.\\d{2} ${en.settings.sec}$`))).toBeVisible();
}

const runs: [FlashExercise, (sum: bigint) => string][] = [
  // Letters after the digits are ignored, as are leading spaces.
  ['addition', (sum) => `${sum}ab`],
  ['subtraction', (sum) => `${sum}`],
  ['additionAndSubtraction', (sum) => ` ${sum}`],
];

for (const [exercise, typeRight] of runs) {
  test(`${exercise}: a right answer, then a retry with new numbers and a wrong one; the tally counts both`, async ({ page }) => {
    test.setTimeout(60_000);
    await startRun(page, exercise);
    const first = await watchNumbers(page);
    expect(first).toHaveLength(4);
    const sum = first.reduce((total, value) => total + value, 0n);
    expect(sum).toBeGreaterThanOrEqual(1n);
    const right = typeRight(sum);
    await page.keyboard.type(right);
    await page.keyboard.press('Enter');
    await expectResults(page, first, right, 1, 0);

    await page.getByRole('button', { name: en.retry }).click();
    const second = await watchNumbers(page);
    expect(second).toHaveLength(4);
    expect(second).not.toEqual(first);
    const secondSum = second.reduce((total, value) => total + value, 0n);
    await page.keyboard.type(`${secondSum + 1n}`);
    await page.keyboard.press('Enter');
    await expectResults(page, second, `${secondSum + 1n}`, 1, 1);
  });
}

test('finishing while the numbers are shown ends the run at once with "-" marked wrong', async ({ page }) => {
  await startRun(page, 'addition', { speed: 1, numberCount: 10 });
  await expect(page.getByRole('timer')).toBeVisible();
  await expect(page.getByLabel('flashed number')).toBeVisible({ timeout: 10_000 });
  await page.waitForTimeout(1500);
  await page.getByRole('button', { name: en.finish }).click();
  const drawn = (await canvasLog(page)).filter((entry) => entry.op === 'draw').length;
  expect(drawn).toBeGreaterThanOrEqual(1);
  expect(drawn).toBeLessThan(10);
  const row = page.getByTestId('flash-answer-row');
  await expect(row.locator('[data-verdict]').last()).toHaveText('-');
  await expect(row.locator('[data-verdict]').last()).toHaveAttribute('data-verdict', 'wrong');
  await expect(page.getByText(`${en.result.correct}: 0`)).toBeVisible();
  await expect(page.getByText(`${en.result.wrong}: 1`)).toBeVisible();
  // The frame loop has stopped: nothing more is drawn on the results page.
  await page.waitForTimeout(1200);
  expect(await canvasLog(page)).toEqual([]);
});

test('two equal numbers in a row are flashed twice, with a blank surface between them', async ({ page }) => {
  // An answer limit of 2 for two numbers leaves only 1 + 1.
  await startRun(page, 'addition', { numberCount: 2, answerLimit: 2, speed: 0.5 });
  await expect(page.getByLabel(en.result.myAnswer)).toBeFocused({ timeout: 15_000 });
  const log = await canvasLog(page);
  const draws = log.filter((entry) => entry.op === 'draw');
  expect(draws.map((entry) => entry.text)).toEqual(['1', '1']);
  expect(draws[1].at - draws[0].at).toBeGreaterThan(400);
  expect(draws[1].at - draws[0].at).toBeLessThan(1000);
  // A clearing well before the second drawing: the surface was blank on a frame of its own.
  const blank = log.filter((entry) => entry.op === 'clear' && entry.at > draws[0].at && entry.at < draws[1].at - 5);
  expect(blank.length).toBeGreaterThanOrEqual(1);
  await page.keyboard.type('2');
  await page.keyboard.press('Enter');
  await expectResults(page, [1n, 1n], '2', 1, 0);
});
