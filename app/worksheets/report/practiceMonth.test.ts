// The report's month read from the store's practice slices, as runs recorded through the store's
// own actions leave them.
import { practiceDaysOf } from '../../exercises/statistics/practiceHistory';
import { MONTH_OF_PRACTICE, recordRuns, type FixtureRun } from '../../exercises/statistics/testing/practisedMonth';
import { initI18n, LANGUAGE_STORAGE_KEY, type LanguageCode } from '../../i18n';
import type { ProgramKey } from '../../store';
import { monthlyReport, reportMonths } from './practiceMonth';
import type { Translate } from './reportTexts';

function translation(language: LanguageCode): Translate {
  localStorage.setItem(LANGUAGE_STORAGE_KEY, language);
  const i18n = initI18n();
  return (key, values) => i18n.t(key, values);
}

const en = translation('en-us');
/** The local noon of 2 March 2026: 1 March is a day ago, the last of February two. */
const TODAY = new Date(2026, 2, 2, 12);

function run(daysAgo: number, programKey: ProgramKey, minutes: number, answers?: [number, number]): FixtureRun {
  return { daysAgo, programKey, minutes, answers: answers && { correct: answers[0], wrong: answers[1] } };
}

const AROUND_THE_MONTHS: FixtureRun[] = [
  run(30, 'addition', 20, [9, 1]),
  run(29, 'humanCalendar', 5, [4, 1]),
  run(2, 'addition', 31, [10, 2]),
  // An old version's record: minutes alone.
  run(1, 'finger', 15),
  run(0, 'addition', 12.5, [5, 1]),
  run(0, 'multiplicationAndDivision', 0.4, [1, 0]),
];

const daysOf = (runs: readonly FixtureRun[], today = TODAY) =>
  practiceDaysOf(recordRuns('st-1', today, { runs }), 'st-1');

describe('a month from the practice history', () => {
  test("each month counts its own days only: February's first and last days, March's first two", () => {
    const days = daysOf(AROUND_THE_MONTHS);
    const february = monthlyReport(days, '2026-02', 'Anu Bat', en);
    expect(february.dayMinutes).toHaveLength(28);
    expect(february.dayMinutes.flatMap((minutes, index) => (minutes ? [[index + 1, minutes]] : []))).toEqual([
      [1, 5],
      [28, 31],
    ]);
    expect(february.programs).toEqual([
      { name: 'Addition', correct: 10, wrong: 2 },
      { name: 'Human calendar', correct: 4, wrong: 1 },
    ]);

    const march = monthlyReport(days, '2026-03', 'Anu Bat', en);
    expect(march.dayMinutes).toHaveLength(31);
    // 12.5 and 0.4 minutes print as 12: cut down, never rounded up to a goal not met.
    expect(march.dayMinutes.slice(0, 3)).toEqual([15, 12, 0]);
    expect(march.programs).toEqual([
      { name: 'Addition', correct: 5, wrong: 1 },
      // The bare number counts its minutes on the 1st, with no answers.
      { name: 'Finger', correct: 0, wrong: 0 },
      { name: 'Multiplication / division', correct: 1, wrong: 0 },
    ]);
  });

  test('a day with less than a minute prints 1, so it never reads as a day without practice', () => {
    const days = daysOf([run(0, 'addition', 0.2, [1, 0])]);
    expect(monthlyReport(days, '2026-03', 'Anu Bat', en).dayMinutes.slice(0, 2)).toEqual([0, 1]);
  });

  test('the shared month of practice: every run of March counted, none of January', () => {
    const days = daysOf(MONTH_OF_PRACTICE, new Date(2026, 2, 31, 12));
    const report = monthlyReport(days, '2026-03', 'Anu Bat', en);
    expect(report.dayMinutes.reduce((sum, minutes) => sum + minutes, 0)).toBe(276);
    expect(report.programs).toEqual([
      { name: 'Addition', correct: 144, wrong: 38 },
      { name: 'Addition / subtraction', correct: 20, wrong: 5 },
      { name: 'Finger', correct: 25, wrong: 5 },
      { name: 'Multiplication / division', correct: 9, wrong: 1 },
      { name: 'Human calendar', correct: 7, wrong: 1 },
    ]);
  });

  test.each([
    { language: 'en-us', month: 'March 2026', title: 'Monthly report', weekday: 'Mon' },
    { language: 'mn-mn', month: '2026 оны гуравдугаар сар', title: 'Сарын тайлан', weekday: 'Да' },
    { language: 'kk-mn', month: '2026 жылғы наурыз', title: 'Айлық есеп', weekday: 'Дс' },
  ] as const)('$language: the month, the title and the words in the language chosen', (expected) => {
    const t = translation(expected.language);
    const { texts, programs } = monthlyReport(daysOf(AROUND_THE_MONTHS), '2026-03', 'Anu Bat', t);
    expect(texts).toMatchObject({
      title: expected.title,
      monthName: expected.month,
      documentTitle: `${expected.title}: Anu Bat, ${expected.month}`,
    });
    expect(texts.weekdays[0]).toBe(expected.weekday);
    expect(texts.legendGoal).toContain('30');
    expect(programs[0].name.toLowerCase()).toBe(t('exercise.addition'));
  });
});

describe('the months to choose from', () => {
  test('this month first, then every earlier month with practice', () => {
    expect(reportMonths(daysOf(AROUND_THE_MONTHS), '2026-03-02')).toEqual(['2026-03', '2026-02', '2026-01']);
  });

  test('this month even before any practice, and never a month after today', () => {
    expect(reportMonths({}, '2026-03-02')).toEqual(['2026-03']);
    const later = daysOf([run(0, 'addition', 10, [1, 1])], new Date(2026, 4, 10, 12));
    expect(reportMonths(later, '2026-03-02')).toEqual(['2026-03']);
  });
});
