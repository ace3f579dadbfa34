import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { By, until, type WebDriver } from 'selenium-webdriver';
import { describe, expect, inject, it } from 'vitest';
import { desktopOf, withDownloadFolder } from './desktop';
import { drawnProgramForTheBlock } from './hostRun';

const display = inject('display');
const { answerSaveDialog } = desktopOf(display);

const allDigits = [1, 2, 3, 4, 5, 6, 7, 8, 9].map((value) => ({ value, selected: true }));
const teacher = { id: 't-1', fullName: 'Оюун Дорж', loggedIn: true };
const programs = {
  multiplication: {
    programKey: 'multiplicationAndDivision',
    name: 'exercise.multiplicationAndDivision',
    img: '/images/program4.png',
    imgGraduated: '/images/program4g.png',
    exercises: ['multiplication', 'division'],
    disabledOnGraduated: false,
  },
  addition: {
    programKey: 'addition',
    name: 'exercise.addition',
    img: '/images/program1.png',
    imgGraduated: '/images/program1g.png',
    exercises: ['addition'],
    disabledOnGraduated: false,
  },
};

/** A signed-in teacher on the worksheet screen of `exercise`, with the given stored slices. */
async function openWorksheet(driver: WebDriver, exercise: keyof typeof programs, slices: object = {}) {
  const general = { exercise, program: programs[exercise], sound: false, language: 'mn-mn', mode: 'teacher' };
  const stored: Record<string, string> = { _persist: '{"version":4,"rehydrated":true}' };
  for (const [name, slice] of Object.entries({ general, user: teacher, ...slices })) {
    stored[name] = JSON.stringify(slice);
  }
  await driver.executeScript(
    'localStorage.setItem("persist:zintaro-math", arguments[0]); location.assign("/teacher/exam")',
    JSON.stringify(stored),
  );
  // Looked for only in the new page: a look that is still running when the old page unloads fails.
  await driver.wait(until.urlContains('/teacher/exam'), 20_000);
  await driver.wait(until.elementLocated(By.css('table, [aria-label="back"]')), 20_000);
}

const button = (driver: WebDriver, text: string) =>
  driver.wait(until.elementLocated(By.xpath(`//button[normalize-space()="${text}"]`)), 20_000);

/** Picks a value in the drop-down of one column (1-based) of one body row (1-based). */
async function choose(driver: WebDriver, row: number, column: number, value: number) {
  await driver.findElement(By.xpath(`//tbody/tr[${row}]/td[${column + 1}]//*[@role="combobox"]`)).click();
  const option = await driver.wait(until.elementLocated(By.css(`[role="option"][data-value="${value}"]`)), 5_000);
  // The menu grows in and scrolls to the current value first; a click before it stands hits a
  // neighbour. The wanted value is brought into the menu's view as a user would scroll to it.
  await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', option);
  let before = '';
  await driver.wait(async () => {
    const now = JSON.stringify(await option.getRect());
    const still = now === before;
    before = now;
    return still;
  }, 5_000);
  await option.click();
  await driver.wait(until.stalenessOf(option), 5_000);
}

async function waitForFile(path: string) {
  // The host writes beside the file and renames it into place: once there, it is whole.
  await expect.poll(() => existsSync(path), { timeout: 30_000, interval: 200 }).toBe(true);
}

const pages = (pdf: string) => Number(/^Pages:\s+(\d+)$/m.exec(execFileSync('pdfinfo', [pdf]).toString())![1]);
const text = (pdf: string) => execFileSync('pdftotext', ['-layout', pdf, '-']).toString();

describe('worksheets in the real host', () => {
  let downloads: string;
  const program = drawnProgramForTheBlock(display, async (profile) => {
    downloads = await withDownloadFolder(profile);
  });

  it('a multiplication worksheet of 30 and 25 problems is saved through the GTK dialog: 3 + 2 pages', async () => {
    const { driver } = program.run;
    await openWorksheet(driver, 'multiplication');
    await choose(driver, 1, 1, 30);
    await (await button(driver, 'Нэмэх')).click();
    await choose(driver, 2, 1, 25);
    await choose(driver, 2, 3, 2);
    await (await button(driver, 'Хариу татах')).click();

    answerSaveDialog({ key: 'Return' });
    const saved = join(downloads, 'exam.pdf');
    await waitForFile(saved);
    expect(pages(saved)).toBe(5);
    const printed = text(saved);
    expect(printed).toContain('Үржих - Хариу');
    expect(printed).toMatch(/\b55\)/);
    // Nothing went wrong on the way: no message is open.
    expect(await driver.findElements(By.css('[role="dialog"]'))).toHaveLength(0);
  });

  it('a live exam is played to its circles and its answer sheet saved where the teacher types', async () => {
    const { driver } = program.run;
    const row = { numberCount: 3, minDigit: 1, maxDigit: 2, speed: 0.5, numbers: allDigits };
    const exam = {
      additionSettings: [row, { ...row, numberCount: 4 }],
      subtractionSettings: [row],
      additionAndSubtractionSettings: [
        { numberCount: 5, minDigit: 1, maxDigit: 5, speed: 1, subNumbers: allDigits, addNumbers: allDigits },
      ],
      multiplicationSettings: [{ problemCount: 5, multiplierDigit: 4, multiplierDigit2: 4, numbers: allDigits }],
      divisionSettings: [{ problemCount: 5, dividerDigit: 4, dividerDigit2: 2 }],
      addition10Settings: [{ problemCount: 5, digits: 10, numberCount: 10 }],
      humanCalendarSettings: [{ problemCount: 10, format: 'YYYY-MM-DD' }],
    };
    await openWorksheet(driver, 'addition', { exam });
    await (await button(driver, 'Эхлүүлэх')).click();

    const circle = (index: number) => By.xpath(`(//button[contains(., "сек")])[${index}]`);
    await (await driver.wait(until.elementLocated(circle(2)), 10_000)).click();
    await driver.wait(until.elementLocated(By.css('canvas[aria-label="flashed number"]')), 10_000);
    const back = await driver.wait(until.elementLocated(circle(2)), 15_000);
    expect(await back.getAttribute('data-played')).toBe('true');

    await (await button(driver, 'Хариу татах')).click();
    const chosen = join(program.profile.home, 'answers.pdf');
    answerSaveDialog({ type: chosen, key: 'Return' });
    await waitForFile(chosen);
    expect(pages(chosen)).toBe(1);

    // The sheet's code above the rows, then one line per row: its numbers as one sum and the result,
    // which adds up.
    const [code, ...lines] = text(chosen)
      .split('\n')
      .map((line) => line.replace(/\s+/g, ''))
      .filter(Boolean);
    expect(code).toMatch(/^Хуудасныкод:[0-9A-Z]{6}$/);
    expect(lines).toHaveLength(2);
    for (const [index, line] of lines.entries()) {
      const [, number, sum, result] = /^(\d+)\)([\d+]+)=(\d+)$/.exec(line)!;
      expect(Number(number)).toBe(index + 1);
      const terms = sum.split('+').map(Number);
      expect(terms).toHaveLength(index === 0 ? 3 : 4);
      expect(terms.reduce((a, b) => a + b)).toBe(Number(result));
    }
  });
});
