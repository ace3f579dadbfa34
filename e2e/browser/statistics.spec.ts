import type { Page } from '@playwright/test';
import { demoStudents, expect, signInDemoStudent, test } from './centre';
import { catalogues } from './fixtures';

const en = catalogues['en-us'];
const allDigits = [1, 2, 3, 4, 5, 6, 7, 8, 9].map((value) => ({ value, selected: true }));
const additionCard = (page: Page) => page.getByRole('button', { name: new RegExp(`^${en.exercise.addition}$`, 'i') });
const lightOf = (page: Page) => additionCard(page).getByTestId('status-light');

/** Today as the app keys it; the browser runs in this machine's time zone. */
function today(): string {
  const now = new Date();
  const pad = (value: number) => String(value).padStart(2, '0');
  return `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
}

/**
 * Adds slices to the stored value the sign-in seeded; runs after it, once per test like it, so a
 * reload sees what the app saved.
 */
async function addToStore(page: Page, slices: Record<string, unknown>) {
  await page.addInitScript((added) => {
    if (sessionStorage.getItem('e2e-statistics-seeded')) return;
    sessionStorage.setItem('e2e-statistics-seeded', '1');
    const stored = JSON.parse(localStorage.getItem('persist:zintaro-math') ?? '{}');
    for (const [name, slice] of Object.entries(added)) stored[name] = JSON.stringify(slice);
    localStorage.setItem('persist:zintaro-math', JSON.stringify(stored));
  }, slices);
}

/** Two one-digit numbers at 0.6 s: the shortest run a child can practise. */
async function seedShortAddition(page: Page, todaySpentTime: object = {}) {
  await addToStore(page, {
    additionSettings: { numberCount: 2, minDigit: 1, maxDigit: 1, speed: 0.6, answerLimit: null, numbers: allDigits, error: null },
    todaySpentTime,
  });
}

/** From the program list: the addition card, its settings, a run answered "0" (always wrong), back to the list. */
async function practiseOnce(page: Page) {
  await additionCard(page).click();
  await page.getByRole('button', { name: en.settings.start }).click();
  await expect(page.getByLabel(en.result.myAnswer)).toBeFocused({ timeout: 15_000 });
  await page.keyboard.type('0');
  await page.keyboard.press('Enter');
  await expect(page.getByText(`${en.result.wrong}: 1`)).toBeVisible();
  await page.getByRole('button', { name: 'back' }).click();
  await expect(page).toHaveURL(/\/exercise\/settings$/);
  await page.getByRole('button', { name: 'back' }).click();
  await expect(page).toHaveURL(/\/programs$/);
}

async function storedToday(page: Page) {
  return page.evaluate(() => JSON.parse(JSON.parse(localStorage.getItem('persist:zintaro-math')!).todaySpentTime));
}

test('a first run of the day turns the card from red to yellow, and the centre keeps its activity log', async ({ page, centre }) => {
  test.setTimeout(60_000);
  await signInDemoStudent(page, centre);
  await seedShortAddition(page);
  await page.goto('/programs');
  await expect(lightOf(page)).toHaveAttribute('src', '/images/programStatRed.png');

  await practiseOnce(page);
  await expect(lightOf(page)).toHaveAttribute('src', '/images/programStatYellow.png');

  const student = demoStudents[0];
  await expect.poll(async () => (await centre.activityLog()).length).toBe(1);
  const [row] = await centre.activityLog();
  expect(row).toMatchObject({ accountKind: 'student', accountId: student.id, exercise: 'addition', wrong: 1, correct: 0 });
  // Countdown excluded: two numbers of 0.6 s and the typing, in minutes with two decimals.
  expect(row.spentMinutes).toBeGreaterThanOrEqual(0.02);
  expect(row.spentMinutes).toBeLessThan(0.5);
  expect(Math.round(row.spentMinutes * 100) / 100).toBe(row.spentMinutes);

  const saved = (await storedToday(page))[student.id][today()].addition;
  expect(saved).toEqual({ duration: row.spentMinutes, wrong: 1, correct: 0, isCorrect: false });
});

test("a run that brings the day's practice to 30 minutes turns the card green; yesterday's records go", async ({ page, centre }) => {
  test.setTimeout(60_000);
  const student = demoStudents[0];
  await signInDemoStudent(page, centre);
  await seedShortAddition(page, {
    [student.id]: {
      '2000-01-01': { finger: { duration: 45, wrong: 0, correct: 3 } },
      [today()]: { addition: { duration: 29.98, wrong: 0, correct: 9 }, finger: 31 },
    },
  });
  await page.goto('/programs');
  const fingerLight = page.getByRole('button', { name: new RegExp(`^${en.exercise.finger}$`, 'i') }).getByTestId('status-light');
  await expect(lightOf(page)).toHaveAttribute('src', '/images/programStatYellow.png');
  await expect(fingerLight).toHaveAttribute('src', '/images/programStatGreen.png');

  await practiseOnce(page);
  await expect(lightOf(page)).toHaveAttribute('src', '/images/programStatGreen.png');
  await expect(fingerLight).toHaveAttribute('src', '/images/programStatGreen.png');

  const days = (await storedToday(page))[student.id];
  expect(Object.keys(days)).toEqual([today()]);
  expect(days[today()].addition).toMatchObject({ wrong: 1, correct: 9 });
  expect(days[today()].addition.duration).toBeGreaterThanOrEqual(30);
});
