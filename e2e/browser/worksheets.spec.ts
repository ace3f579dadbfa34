import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from '@playwright/test';
import { PROGRAMS } from '../../app/exercises/catalogue/programs';
import { demoTeacher, expect, test } from './centre';
import { catalogues, seedStore } from './fixtures';
import { installSavingHost, type SavedFile } from './savingHost';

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

test.describe('sheet codes', () => {
  let folder: string;
  test.beforeAll(() => {
    folder = mkdtempSync(join(tmpdir(), 'sheet-code-'));
  });
  test.afterAll(() => rmSync(folder, { recursive: true, force: true }));

  /** A saved PDF's text and document information, as poppler reads them. */
  function read(file: SavedFile, name: string) {
    const pdf = join(folder, `${name}.pdf`);
    writeFileSync(pdf, file.bytes);
    const run = (tool: string) => execFileSync(tool, [pdf, ...(tool === 'pdftotext' ? ['-'] : [])], { encoding: 'utf8' });
    return { text: run('pdftotext'), info: run('pdfinfo') };
  }

  test('a worksheet printed again from its code has the same problems, another code others, and a wrong code says why', async ({
    page,
  }) => {
    const host = await installSavingHost(page);
    await seedStore(page, {
      general: {
        exercise: 'addition10',
        program: PROGRAMS.find((program) => program.programKey === 'addition10'),
        sound: false,
        language: 'en-us',
        mode: 'teacher',
      },
      user: { id: 't-1', fullName: 'Oyun Dorj', loggedIn: true },
    });
    await page.goto('/teacher/exam');
    const download = page.getByRole('button', { name: /^Хариу татах/ });
    const shown = page.getByRole('status');
    const field = page.getByRole('textbox', { name: en.worksheet.sheetCode });
    const printAgain = page.getByRole('button', { name: en.worksheet.printAgain });

    await download.click();
    const first = read(await host.nextSaved(), 'first');
    await expect(shown).toHaveText(/^Sheet code: \w{6}$/);
    const code = (await shown.textContent())!.slice(-6);
    expect(first.text).toContain(`Sheet code: ${code}`);
    expect(first.info).toMatch(new RegExp(`^Title:\\s+10 оронтой тоо · ${code}$`, 'm'));

    // The same code, typed in lower case with a dash, prints the same problems and answers.
    await field.fill(`${code.slice(0, 3).toLowerCase()}-${code.slice(3)}`);
    await printAgain.click();
    expect(read(await host.nextSaved(), 'again').text).toBe(first.text);

    // A new sheet has a new code and other problems.
    await download.click();
    const other = read(await host.nextSaved(), 'other');
    await expect(shown).not.toHaveText(new RegExp(code));
    const problems = (text: string) => text.split('\n').filter((line) => /^\d{10}$/.test(line));
    expect(problems(first.text)).toHaveLength(50);
    expect(problems(other.text).filter((line) => problems(first.text).includes(line))).toEqual([]);

    // A code with one character changed is refused with its reason.
    const changed = code.slice(0, 5) + (code[5] === '0' ? '1' : '0');
    await field.fill(changed);
    await printAgain.click();
    await expect(page.getByRole('alert')).toHaveText(en.worksheet.codeCheck);
    await expect(field).toHaveAttribute('aria-invalid', 'true');
  });
});

