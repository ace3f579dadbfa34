import type { Page } from '@playwright/test';
import { catalogues, demoStudent, expect, seedStore, test } from './fixtures';

type Catalogue = (typeof catalogues)['en-us'];
const en = catalogues['en-us'];

// Whole runs of many steps: room for a busy machine.
test.describe.configure({ timeout: 60_000 });
const mn = catalogues['mn-mn'];

const WEEKDAY_KEYS = ['monday', 'tuesday', 'wednesday', 'thursday', 'friday', 'saturday', 'sunday'] as const;
const weekdayLabel = (catalogue: Catalogue, weekday: number) => catalogue[WEEKDAY_KEYS[weekday - 1]];
const capitalised = (text: string) => text.charAt(0).toLocaleUpperCase() + text.slice(1);

/** ISO weekday (1 Monday ... 7 Sunday) from the platform's own calendar. */
function weekdayOf(year: number, month: number, day: number): number {
  return new Date(Date.UTC(year, month - 1, day)).getUTCDay() || 7;
}

async function startRun(page: Page, settings: Record<string, unknown>, language: 'en-us' | 'mn-mn' = 'en-us') {
  await seedStore(page, {
    general: { exercise: 'humanCalendar', program: null, sound: false, language, mode: 'student' },
    user: demoStudent,
    students: [demoStudent],
    humanCalendarSettings: { problemCount: 10, format: 'YYYY-MM-DD', speed: 0, ...settings },
  });
  await page.goto('/exercise');
}

/** The date on the screen once the counter shows problem `n`, and its weekday. */
async function dateShown(page: Page, catalogue: Catalogue, n: number, count: number, dayFirst = false) {
  await expect(page.getByText(`${catalogue.problem}: ${n}/${count}`)).toBeVisible({ timeout: 10_000 });
  const text = (await page.getByRole('status').textContent()) ?? '';
  expect(text).toMatch(dayFirst ? /^\d\d-\d\d-\d{4}$/ : /^\d{4}-\d\d-\d\d$/);
  const parts = text.split('-').map(Number);
  const [year, month, day] = dayFirst ? parts.reverse() : parts;
  return { text, weekday: weekdayOf(year, month, day) };
}

/** Each results row: date, correct weekday, given weekday and its verdict (read in one step). */
async function resultRows(page: Page, catalogue: Catalogue) {
  await expect(page.getByRole('button', { name: catalogue.retry })).toBeVisible();
  return page.getByRole('row').evaluateAll((rows) =>
    rows.slice(1).map((row) => {
      const cells = [...row.querySelectorAll('[role="cell"]')];
      return [cells[2].textContent, cells[3].textContent, cells[4].textContent, cells[4].getAttribute('data-verdict')];
    }),
  );
}

test('human calendar: weekdays answered with the buttons and the keys 1 to 7, other keys ignored, results', async ({ page }) => {
  await startRun(page, {});
  const expected: (string | null)[][] = [];
  for (let n = 1; n <= 10; n += 1) {
    const { text, weekday } = await dateShown(page, en, n, 10);
    // Problems 5 and 10 are answered with the next weekday, wrongly.
    const answer = n % 5 === 0 ? (weekday % 7) + 1 : weekday;
    if (n <= 5) {
      await page.getByRole('button', { name: capitalised(weekdayLabel(en, answer)) }).click();
    } else {
      for (const ignored of ['8', '9', '0', 'Enter', 'a']) await page.keyboard.press(ignored);
      await expect(page.getByRole('status')).toHaveText(text);
      await page.keyboard.press(String(answer));
    }
    expected.push([
      text,
      weekdayLabel(en, weekday),
      weekdayLabel(en, answer),
      answer === weekday ? 'correct' : 'wrong',
    ]);
  }
  expect(await resultRows(page, en)).toEqual(expected);
  await expect(page.getByText(`${en.result.correct}: 8`)).toBeVisible();
  await expect(page.getByText(`${en.result.wrong}: 2`)).toBeVisible();
});

test('human calendar, day first, in Mongolian, 120 dates in one minute: the time ends the run, the rest stay unanswered', async ({ page }) => {
  await page.clock.install();
  await startRun(page, { problemCount: 120, speed: 60, format: 'DD-MM-YYYY' }, 'mn-mn');
  await expect(page.getByRole('timer')).toHaveAttribute('data-count', '3');
  await page.clock.runFor(3_000);

  const first = await dateShown(page, mn, 1, 120, true);
  await page.getByRole('button', { name: capitalised(weekdayLabel(mn, first.weekday)) }).click();
  const second = await dateShown(page, mn, 2, 120, true);
  await page.keyboard.press(String(second.weekday));
  await dateShown(page, mn, 3, 120, true);
  await page.clock.runFor(60_000);

  const rows = await resultRows(page, mn);
  expect(rows).toHaveLength(120);
  expect(rows.slice(0, 2)).toEqual([
    [first.text, weekdayLabel(mn, first.weekday), weekdayLabel(mn, first.weekday), 'correct'],
    [second.text, weekdayLabel(mn, second.weekday), weekdayLabel(mn, second.weekday), 'correct'],
  ]);
  expect(rows.slice(2).every(([, , given, verdict]) => given === '-' && verdict === 'wrong')).toBe(true);
  await expect(page.getByText(`${mn.result.correct}: 2`)).toBeVisible();
  await expect(page.getByText(`${mn.result.wrong}: 118`)).toBeVisible();
});
