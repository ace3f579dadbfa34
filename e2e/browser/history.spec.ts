import type { Locator, Page } from '@playwright/test';
import { recordRuns } from '../../app/exercises/statistics/testing/practisedMonth';
import { demoGraduate, demoStudents, expect, signInDemoGraduate, test } from './centre';
import { catalogues, seedStore } from './fixtures';

const en = catalogues['en-us'];
const [first, second] = demoStudents;
const fullName = (student: (typeof demoStudents)[number]) => `${student.firstName} ${student.lastName}`;
const recordOf = (student: (typeof demoStudents)[number], character: number) => ({
  id: student.id,
  code: student.code,
  firstName: student.firstName,
  lastName: student.lastName,
  fullName: fullName(student),
  loggedIn: true,
  character,
});

/** A day counted back from today, as the screen names it in English ("Sunday, March 10, 2024"). */
function longDate(daysAgo: number): string {
  const day = new Date();
  day.setDate(day.getDate() - daysAgo);
  const format = new Intl.DateTimeFormat('en-US', { weekday: 'long', day: 'numeric', month: 'long', year: 'numeric' });
  return format.format(day);
}

const region = (page: Page, name: string) => page.getByRole('region', { name });

/** The table's rows below its heading, each as the texts its cells show. */
async function tableRows(table: Locator): Promise<string[][]> {
  const rows = await table.locator('tbody tr').all();
  return Promise.all(rows.map((row) => row.locator('th, td').allInnerTexts()));
}

/**
 * What the month of practice shows: its days in the calendar and the bar chart, its answers per
 * program and its runs of days. The program names are upper case, as on the program cards.
 */
async function expectMonthOfPractice(page: Page, answers: { additionWrong: number }) {
  const calendar = region(page, en.history.calendar);
  await expect(calendar.getByRole('img', { name: `${longDate(0)}: 35 min, daily goal met` })).toBeVisible();
  await expect(calendar.getByRole('img', { name: `${longDate(1)}: 12 min` })).toBeVisible();
  await expect(calendar.getByRole('img', { name: `${longDate(5)}: no practice` })).toBeVisible();
  await expect(calendar.getByRole('img', { name: `${longDate(60)}: 45 min, daily goal met` })).toBeVisible();
  await expect(calendar.locator('[data-level="goal"]')).toHaveCount(5);
  await expect(calendar.locator('[data-level="some"]')).toHaveCount(13);

  const minutes = region(page, en.history.minutesPerDay);
  const bars = minutes.getByRole('img');
  await expect(bars).toHaveCount(30);
  await expect(bars.nth(0)).toHaveAccessibleName(`${longDate(29)}: 40 min, daily goal met`);
  await expect(bars.nth(19)).toHaveAccessibleName(`${longDate(10)}: 35 min, daily goal met`);
  await expect(bars.nth(29).locator('text').first()).toHaveText('35');
  await expect(minutes).toContainText('Practised on 16 of the last 30 days, 266 min in all');

  expect(await tableRows(region(page, en.history.answersPerProgram).getByRole('table'))).toEqual([
    ['ADDITION', '139', String(answers.additionWrong), '173', ''],
    ['ADDITION / SUBTRACTION', '20', '5', '25', ''],
    ['FINGER', '25', '5', '45', ''],
    ['MULTIPLICATION / DIVISION', '9', '1', '15', ''],
    ['HUMAN CALENDAR', '7', '1', '8', ''],
  ]);
  await expect(page.getByRole('heading', { name: en.history.currentRun }).locator('+ p')).toHaveText('5 days');
  await expect(page.getByRole('heading', { name: en.history.longestRun }).locator('+ p')).toHaveText('9 days');
}

test("a child's card opens its month of practice without signing it in; back returns to the list", async ({ page }) => {
  await seedStore(page, {
    general: { exercise: null, program: null, sound: false, language: 'en-us', mode: 'student' },
    students: [recordOf(second, 4), recordOf(first, 0)],
    ...recordRuns(first.id, new Date()),
  });
  await page.goto('/students');
  await page.getByRole('button', { name: en.history.openFor.replace('{{name}}', fullName(first)) }).click();

  await expect(page).toHaveURL(/\/history$/);
  await expect(page.getByRole('heading', { level: 1, name: en.history.title })).toBeVisible();
  await expect(page.getByTestId('history-actions')).toContainText(fullName(first));
  await expectMonthOfPractice(page, { additionWrong: 33 });
  await page.screenshot({ path: test.info().outputPath('history-child.png') });

  await page.getByRole('button', { name: 'back' }).click();
  await expect(page).toHaveURL(/\/students$/);
  await expect(page.getByRole('button', { name: fullName(second), exact: true })).toBeVisible();
});

test('a child with no practice finds a clear empty history', async ({ page }) => {
  await seedStore(page, {
    general: { exercise: null, program: null, sound: false, language: 'en-us', mode: 'student' },
    students: [recordOf(second, 4)],
  });
  await page.goto('/students');
  await page.getByRole('button', { name: en.history.openFor.replace('{{name}}', fullName(second)) }).click();
  await expect(page.getByText(en.history.empty)).toBeVisible();
});

test("a graduate's run goes into its own history, found from the profile; nothing is sent", async ({ page, centre }) => {
  test.setTimeout(60_000);
  await signInDemoGraduate(page, centre, {
    // Two one-digit numbers at 0.6 s: the shortest run.
    additionSettings: {
      numberCount: 2,
      minDigit: 1,
      maxDigit: 1,
      speed: 0.6,
      answerLimit: null,
      numbers: [1, 2, 3, 4, 5, 6, 7, 8, 9].map((value) => ({ value, selected: true })),
      error: null,
    },
    ...recordRuns(demoGraduate.id, new Date(), { mode: 'graduated' }),
  });
  await page.goto('/programs');

  // One run answered "0", always wrong.
  await page.getByRole('button', { name: new RegExp(`^${en.exercise.addition}$`, 'i') }).click();
  await page.getByRole('button', { name: en.settings.start }).click();
  await expect(page.getByLabel(en.result.myAnswer)).toBeFocused({ timeout: 15_000 });
  await page.keyboard.type('0');
  await page.keyboard.press('Enter');
  await expect(page.getByText(`${en.result.wrong}: 1`)).toBeVisible();

  await page.getByRole('button', { name: 'back' }).click();
  await page.getByRole('button', { name: 'back' }).click();
  await expect(page).toHaveURL(/\/programs$/);
  await page.getByRole('banner').getByText(demoGraduate.fullName.split(' ')[0], { exact: true }).click();
  await page.getByRole('button', { name: en.history.title }).click();

  await expect(page).toHaveURL(/\/history$/);
  await expect(page.getByTestId('history-actions')).toContainText(demoGraduate.fullName);
  await expectMonthOfPractice(page, { additionWrong: 34 });
  await page.screenshot({ path: test.info().outputPath('history-graduate.png') });

  const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('persist:zintaro-math')!));
  expect(JSON.parse(stored.todaySpentTime)).toEqual({});
  expect(await centre.activityLog()).toEqual([]);

  await page.getByRole('button', { name: 'back' }).click();
  await expect(page).toHaveURL(/\/profile$/);
});
