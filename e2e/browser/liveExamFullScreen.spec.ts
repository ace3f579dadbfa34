import type { Page } from '@playwright/test';
import { catalogues, expect, seedStore, test } from './fixtures';

const en = catalogues['en-us'];

/** Every number drawn on a canvas, with the face it was drawn in, logged from the test side. */
async function watchDrawing(page: Page) {
  await page.addInitScript(() => {
    const drawn: { text: string; font: string }[] = [];
    (window as unknown as { drawn: typeof drawn }).drawn = drawn;
    const fillText = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function (text, ...rest) {
      drawn.push({ text: String(text), font: this.font });
      return fillText.call(this, text, ...rest);
    };
  });
}

/** The last number drawn: its face size, and its width as drawn. */
const lastDrawn = (page: Page) =>
  page.evaluate(() => {
    const { drawn } = window as unknown as { drawn: { text: string; font: string }[] };
    const { text, font } = drawn.at(-1)!;
    const context = document.createElement('canvas').getContext('2d')!;
    context.font = font;
    return { px: Number(/(\d+)px/.exec(font)![1]), width: context.measureText(text).width };
  });

/** What the page says of its screen, its full-screen element and the flasher's canvas. */
const layout = (page: Page) =>
  page.evaluate(() => {
    const canvas = document.querySelector<HTMLCanvasElement>('canvas[aria-label="flashed number"]');
    const box = canvas?.getBoundingClientRect();
    return {
      fullScreen: document.fullscreenElement === document.documentElement,
      window: [window.innerWidth, window.innerHeight],
      canvas: box && [box.left, box.top, box.width, box.height],
      buffer: canvas && [canvas.width / devicePixelRatio, canvas.height / devicePixelRatio],
    };
  });

test('the live exam on a projector: full screen from the countdown, numbers filling it, Escape back to the window', async ({
  page,
}) => {
  await watchDrawing(page);
  await seedStore(page, {
    general: { exercise: 'addition', program: null, sound: false, language: 'en-us', mode: 'teacher' },
    user: { id: 't-1', fullName: 'Oyun Dorj', loggedIn: true },
  });
  await page.goto('/teacher/exam');
  // One row of ten five-digit numbers, 6 s each: the numbers outlast the test's look at them.
  const row = page.getByRole('row').nth(1);
  for (const [column, value] of [
    ['Үйлдлийн тоо', '10'],
    ['Их орон', '5'],
    ['Бага орон', '5'],
    ['Хурд', '6'],
  ]) {
    await row.getByRole('combobox', { name: new RegExp(column) }).click();
    await page.getByRole('option', { name: value, exact: true }).click();
  }
  await page.getByRole('button', { name: 'Эхлүүлэх' }).click();
  await page.getByRole('button', { name: /сек/ }).click();

  // Asked for in the countdown; the page takes the whole screen.
  await expect(page.getByRole('timer')).toBeVisible();
  await page.getByRole('button', { name: en.fullScreen.enter, exact: true }).click();
  await expect(page.getByRole('button', { name: en.fullScreen.leave, exact: true })).toBeVisible();
  await expect.poll(() => page.evaluate(() => document.fullscreenElement === document.documentElement)).toBe(true);

  // The numbers: the canvas covers the screen (headless, the emulated one: the viewport's size),
  // drawing at its size, the face far above 250 px.
  await expect(page.getByLabel('flashed number')).toBeVisible({ timeout: 10_000 });
  await expect.poll(() => page.evaluate(() => (window as unknown as { drawn: unknown[] }).drawn.length)).toBeGreaterThan(0);
  const screenSize = await page.evaluate(() => [screen.width, screen.height]);
  const full = await layout(page);
  expect(full).toEqual({ fullScreen: true, window: screenSize, canvas: [0, 0, ...screenSize], buffer: screenSize });
  // Five digits, the row's widest as wide as 90 % of the screen: any of them spans most of it.
  const shown = await lastDrawn(page);
  expect(shown.px).toBeGreaterThan(250);
  expect(shown.width).toBeLessThanOrEqual(screenSize[0] * 0.9);
  expect(shown.width).toBeGreaterThan(screenSize[0] * 0.6);
  await page.screenshot({ path: test.info().outputPath('full-screen.png') });

  // Escape gives the window back; the number on show is drawn again at 250 px, the run goes on.
  await page.keyboard.press('Escape');
  await expect(page.getByRole('button', { name: en.fullScreen.enter, exact: true })).toBeVisible();
  await expect.poll(async () => (await lastDrawn(page)).px).toBe(250);
  const windowed = await layout(page);
  expect(windowed.fullScreen).toBe(false);
  expect(windowed.buffer).toEqual([1030, 670]);
  await page.screenshot({ path: test.info().outputPath('window.png') });

  // Back to the circles, the row played.
  await page.getByRole('button', { name: 'back' }).click();
  await expect(page.getByRole('button', { name: /сек/ })).toHaveAttribute('data-played', 'true');
});
