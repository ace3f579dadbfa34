import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { recordRuns } from '../../app/exercises/statistics/testing/practisedMonth';
import { catalogues, demoStudent, expect, seedStore, test } from './fixtures';
import { installSavingHost } from './savingHost';

/** The last day of March 2026 at noon: the month of practice fills March up to today. */
const TODAY = new Date(2026, 2, 31, 12);

let folder: string;
test.beforeAll(() => {
  folder = mkdtempSync(join(tmpdir(), 'monthly-report-'));
});
test.afterAll(() => rmSync(folder, { recursive: true, force: true }));

const run = (tool: string, ...args: string[]) => execFileSync(tool, args, { encoding: 'utf8' });

// The month of practice counted for March: the runs of 0 to 30 days ago (not the one of 60 days
// ago), 276 minutes on 17 days, 4 of them of 30 minutes or more.
test.describe('a monthly report for a child with a month of practice', () => {
  for (const { language, tag, month, rows } of [
    {
      language: 'en-us',
      tag: 'en-US',
      month: 'March 2026',
      rows: [
        /Addition\s+144\s+38\s+79%/,
        /Finger\s+25\s+5\s+83%/,
        /Human calendar\s+7\s+1\s+88%/,
        /Total\s+205\s+50\s+80%/,
      ],
    },
    {
      language: 'mn-mn',
      tag: 'mn-MN',
      month: '2026 оны гуравдугаар сар',
      rows: [
        /Нэмэх\s+144\s+38\s+79%/,
        /Хуруу\s+25\s+5\s+83%/,
        /Хүн календарь\s+7\s+1\s+88%/,
        /Нийт\s+205\s+50\s+80%/,
      ],
    },
  ] as const) {
    test(`${language}: made from the history screen, saved under the child's name, printing its numbers`, async ({
      page,
    }) => {
      const texts = catalogues[language];
      await page.clock.setFixedTime(TODAY);
      const host = await installSavingHost(page);
      await seedStore(page, {
        general: { exercise: null, program: null, sound: false, language, mode: 'student' },
        students: [demoStudent],
        ...recordRuns(demoStudent.id, TODAY),
      });
      await page.goto('/students');
      await page.getByRole('button', { name: texts.history.openFor.replace('{{name}}', demoStudent.fullName) }).click();
      await expect(page).toHaveURL(/\/history$/);

      await page.getByRole('button', { name: texts.report.monthlyReport }).click();
      const menu = page.getByRole('menu', { name: texts.report.chooseMonth });
      await expect(menu.getByRole('menuitem')).toHaveCount(2);
      await menu.getByRole('menuitem', { name: month }).click();

      const file = await host.nextSaved();
      expect(file.dialog.defaultPath).toBe(`${demoStudent.fullName} 2026-03.pdf`);
      const pdf = join(folder, `${language}.pdf`);
      writeFileSync(pdf, file.bytes);
      const info = run('pdfinfo', pdf);
      expect(info).toMatch(/^Pages:\s+1$/m);
      const title = `${texts.report.monthlyReport}: ${demoStudent.fullName}, ${month}`;
      expect(info.split('\n')).toContain(`Title:           ${title}`);
      expect(file.bytes.toString('latin1')).toContain(`/Lang (${tag})`);
      const printed = run('pdftotext', '-layout', pdf, '-');
      expect(printed).toContain(demoStudent.fullName);
      expect(printed).toContain(month);
      expect(printed).toMatch(new RegExp(`276 ${texts.report.minutes}\\s+17\\s+4\\b`));
      for (const row of rows) expect(printed).toMatch(row);
      expect(printed).toContain(`${texts.report.signature}:`);
      // For a person to look at.
      run('pdftoppm', '-png', '-r', '70', pdf, test.info().outputPath(language));
      await expect(page.getByRole('button', { name: texts.report.monthlyReport })).toBeVisible();
    });
  }
});
