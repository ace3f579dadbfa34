import type { Page } from '@playwright/test';
import { applicationStarted, catalogues, expect, seedStore, test } from './fixtures';

/** The screen once its fonts are loaded and its pictures decoded. */
async function settledScreenshot(page: Page): Promise<Buffer> {
  await page.evaluate(async () => {
    await document.fonts.ready;
    await Promise.all([...document.images].map((picture) => picture.decode().catch(() => undefined)));
  });
  return page.screenshot();
}

const signedOut = { id: '1', fullName: '', code: '', loggedIn: false };

for (const { state, general } of [
  { state: 'a first start', general: undefined },
  {
    state: 'English, graduate colours, sound off',
    general: { exercise: null, program: null, sound: false, language: 'en-us', mode: 'graduated' },
  },
]) {
  test(`${state}: the start page's drawing is the application's first screen, pixel for pixel`, async ({ page }) => {
    if (general) await seedStore(page, { general, user: signedOut });
    // The application's script is held back until the drawing has been looked at.
    let release = () => {};
    const released = new Promise<void>((done) => (release = done));
    await page.route(/\/assets\/index-[^/]+\.js$/, async (route) => {
      await released;
      await route.continue();
    });
    await page.goto('/');
    const drawing = page.locator('#root > [inert]');
    await expect(drawing).toBeAttached();
    const drawn = await settledScreenshot(page);

    release();
    await applicationStarted(page);
    await expect(drawing).not.toBeAttached();
    expect((await settledScreenshot(page)).equals(drawn)).toBe(true);
    const language = (general?.language ?? 'mn-mn') as keyof typeof catalogues;
    await page.getByRole('button', { name: catalogues[language].student, exact: true }).click();
    await expect(page).toHaveURL(/\/students$/);
  });
}

test('signed in, the start page draws nothing and the application opens the programs', async ({ page }) => {
  await seedStore(page, {
    general: { exercise: null, program: null, sound: false, language: 'en-us', mode: 'student' },
    user: { ...signedOut, id: 'st-1', fullName: 'Тэмүүлэн Бат', loggedIn: true },
  });
  const drawings: boolean[] = [];
  await page.exposeFunction('noteDrawing', (inert: boolean) => drawings.push(inert));
  await page.addInitScript(() => {
    new MutationObserver((changes) => {
      for (const change of changes) {
        for (const added of change.addedNodes) {
          if (added instanceof HTMLElement && added.parentElement?.id === 'root') {
            (window as unknown as { noteDrawing: (inert: boolean) => void }).noteDrawing(added.inert);
          }
        }
      }
    }).observe(document, { childList: true, subtree: true });
  });
  await page.goto('/');
  await expect(page).toHaveURL(/\/programs$/);
  // The application's own screens were seen going in (the page reports them a moment later), and
  // no drawing among them.
  await expect.poll(() => drawings).toContain(false);
  expect(drawings).not.toContain(true);
});
