import { test as base, type Page } from '@playwright/test';
import en from '../../app/i18n/catalogues/en-us.json' with { type: 'json' };
import mn from '../../app/i18n/catalogues/mn-mn.json' with { type: 'json' };
import kk from '../../app/i18n/catalogues/kk-mn.json' with { type: 'json' };

export const catalogues = { 'en-us': en, 'mn-mn': mn, 'kk-mn': kk } as const;

export const demoStudent = {
  id: 'st-1',
  code: '123456',
  firstName: 'Тэмүүлэн',
  lastName: 'Бат',
  fullName: 'Тэмүүлэн Бат',
  character: 0,
  loggedIn: true,
};

/**
 * Stored slices to put under the store's key before the page's first script runs. Only the given
 * slices are written; the store restores each as a whole and keeps its defaults for the rest.
 */
export async function seedStore(page: Page, slices: Record<string, unknown>): Promise<void> {
  const value: Record<string, string> = {};
  for (const [name, slice] of Object.entries(slices)) value[name] = JSON.stringify(slice);
  value._persist = JSON.stringify({ version: 4, rehydrated: true });
  await page.addInitScript(
    ([stored, language]) => {
      // Only on the first load of the test, so a reload sees what the app itself saved.
      if (sessionStorage.getItem('e2e-seeded')) return;
      sessionStorage.setItem('e2e-seeded', '1');
      localStorage.setItem('persist:zintaro-math', stored);
      if (language) localStorage.setItem('language', language);
    },
    [JSON.stringify(value), (slices.general as { language?: string } | undefined)?.language ?? ''] as const,
  );
}

/** A signed-in student in English, so tests read the English catalogue's texts. */
export async function signInStudent(page: Page, general: Record<string, unknown> = {}): Promise<void> {
  await seedStore(page, {
    general: { exercise: null, program: null, sound: false, language: 'en-us', mode: 'student', ...general },
    user: demoStudent,
    students: [demoStudent],
  });
}

/**
 * Waits until the application itself shows its screen: the start page first shows an inert drawing
 * of the mode chooser and asks for the application's script only once that drawing is on the
 * display, after the page's load event.
 */
export async function applicationStarted(page: Page): Promise<void> {
  await page.locator('#root > :first-child:not([inert])').waitFor({ state: 'attached' });
}

export const test = base;
export { expect } from '@playwright/test';
