// @vitest-environment node
import { generateAddition10 } from './addition10';
import { generateFinger } from './finger';
import { daysInMonth, isLeapYear, isoWeekday } from './gregorian';
import { generateHumanCalendar } from './humanCalendar';
import { LAST, seededRandom } from './testSupport';
import type { FingerType } from './types';

const range = (from: number, to: number, step = 1) =>
  Array.from({ length: Math.floor((to - from) / step) + 1 }, (_, i) => BigInt(from + i * step));

describe('generateFinger', () => {
  test.each<[FingerType, bigint[]]>([
    ['leftHand', range(10, 90, 10)],
    ['rightHand', range(1, 9)],
    ['twoHand', range(1, 99)],
  ])('%s gives every number of its set and no other', (type, expected) => {
    const numbers = generateFinger({ problemCount: 3000, type }, seededRandom(50));
    expect(numbers).toHaveLength(3000);
    expect([...new Set(numbers)].sort((a, b) => Number(a - b))).toEqual(expected);
  });
});

describe('generateAddition10', () => {
  test.each([
    [LAST, 10, 10, 9999999999n, 99999999990n],
    [0, 10, 10, 1000000000n, 10000000000n],
    [LAST, 2, 1, 9n, 18n],
  ])('u = %d, %i numbers of %i digits: each %s, sum %s', (u, numberCount, digits, number, sum) => {
    const settings = { problemCount: 3, numberCount, digits };
    const { problems, correctAnswers } = generateAddition10(settings, () => u);
    const row = Array.from({ length: numberCount }, () => number);
    expect(problems).toEqual([row, row, row]);
    expect(correctAnswers).toEqual([sum, sum, sum]);
  });

  test('numbers have exactly the digit count and the answers are their sums', () => {
    const { problems, correctAnswers } = generateAddition10(
      { problemCount: 200, numberCount: 7, digits: 4 },
      seededRandom(51),
    );
    expect(problems.flat().filter((x) => String(x).length !== 4)).toEqual([]);
    expect(problems.every((numbers) => numbers.length === 7)).toBe(true);
    expect(correctAnswers).toEqual(problems.map((numbers) => numbers.reduce((a, b) => a + b)));
  });
});

describe('Gregorian calendar', () => {
  test.each([
    [1600, true],
    [1700, false],
    [1800, false],
    [1900, false],
    [2000, true],
    [2024, true],
    [2023, false],
  ])('%i is a leap year: %s', (year, leap) => {
    expect(isLeapYear(year)).toBe(leap);
    expect(daysInMonth(year, 2)).toBe(leap ? 29 : 28);
  });

  test.each([
    [1600, 1, 1, 6],
    [1900, 3, 1, 4],
    [2000, 2, 29, 2],
    [2024, 2, 29, 4],
    [2099, 12, 31, 4],
  ])('%i-%i-%i is ISO weekday %i', (year, month, day, weekday) => {
    expect(isoWeekday(year, month, day)).toBe(weekday);
  });

  test('month lengths and weekdays agree with Date for every day from 1600 to 2099', () => {
    const faults: string[] = [];
    for (let year = 1600; year <= 2099; year += 1) {
      for (let month = 1; month <= 12; month += 1) {
        const days = daysInMonth(year, month);
        const lastDay = new Date(Date.UTC(year, month, 0)).getUTCDate();
        if (lastDay !== days) faults.push(`${year}-${month} has ${lastDay} days`);
        const firstDay = new Date(Date.UTC(year, month - 1, 1)).getUTCDay();
        for (let day = 1; day <= days; day += 1) {
          const expected = ((firstDay + day + 5) % 7) + 1;
          if (isoWeekday(year, month, day) !== expected) faults.push(`${year}-${month}-${day}`);
        }
      }
    }
    expect(faults).toEqual([]);
  });
});

describe('generateHumanCalendar', () => {
  test.each([
    [0, '1600-01-01', 6n],
    [LAST, '2099-12-31', 4n],
  ])('u = %d gives %s', (u, date, weekday) => {
    expect(generateHumanCalendar({ problemCount: 2 }, () => u)).toEqual({
      problems: [date, date],
      correctAnswers: [weekday, weekday],
    });
  });

  test('dates are valid, within 1600 to 2099, and answered by the weekday Date gives', () => {
    const random = seededRandom(52);
    const { problems, correctAnswers } = generateHumanCalendar({ problemCount: 20000 }, random);
    const faults: string[] = [];
    problems.forEach((text, i) => {
      const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
      const date = new Date(`${text}T00:00:00Z`);
      const [year, month, day] = match ? match.slice(1).map(Number) : [0, 0, 0];
      if (
        !match ||
        year < 1600 ||
        year > 2099 ||
        date.getUTCFullYear() !== year ||
        date.getUTCMonth() + 1 !== month ||
        date.getUTCDate() !== day ||
        correctAnswers[i] !== BigInt(date.getUTCDay() || 7)
      ) {
        faults.push(`${text}: ${correctAnswers[i]}`);
      }
    });
    expect(faults).toEqual([]);
    const leapDays = problems.filter((text) => text.endsWith('-02-29'));
    expect(leapDays.length).toBeGreaterThan(0);
    expect(leapDays.filter((text) => !isLeapYear(Number(text.slice(0, 4))))).toEqual([]);
    expect(problems.some((text) => text.startsWith('1600-'))).toBe(true);
    expect(problems.some((text) => text.startsWith('2099-'))).toBe(true);
  });
});
