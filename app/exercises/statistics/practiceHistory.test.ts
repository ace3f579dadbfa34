import type { PracticeEntry, ProgramKey, SpentTimeState } from '../../store';
import { addDays, datesFromTo, isDateKey, isoWeekday } from './dateKeys';
import {
  calendarWeeks,
  dayTotals,
  practiceDaysOf,
  practiceHistory,
  practiceRuns,
  programTotals,
  type PracticeDays,
} from './practiceHistory';
import { localDateKey } from './practiceDay';
import { recordRuns } from './testing/practisedMonth';

const record = (duration: number, correct = 1, wrong = 0): PracticeEntry => ({ duration, correct, wrong });
/** Days with one addition run of a minute each. */
const practisedOn = (...dates: string[]): PracticeDays =>
  Object.fromEntries(dates.map((date) => [date, { addition: record(1) }]));

describe('dates', () => {
  test.each([
    ['2024-02-28', 1, '2024-02-29'],
    ['2024-02-29', 1, '2024-03-01'],
    ['2023-02-28', 1, '2023-03-01'],
    ['2100-02-28', 1, '2100-03-01'],
    ['2000-02-28', 1, '2000-02-29'],
    ['2025-01-01', -1, '2024-12-31'],
    ['2024-12-31', 1, '2025-01-01'],
    ['2025-03-31', -31, '2025-02-28'],
    // The spring clock change in many zones: still one date after the other.
    ['2025-03-30', 1, '2025-03-31'],
  ])('%s %+d days is %s', (from, days, to) => {
    expect(addDays(from, days)).toBe(to);
  });

  test.each([
    ['2025-03-03', 1],
    ['2025-03-09', 7],
    ['2024-02-29', 4],
    ['2025-01-01', 3],
  ])('%s is weekday %d', (date, weekday) => {
    expect(isoWeekday(date)).toBe(weekday);
  });

  test.each([
    ['2024-02-29', true],
    ['2023-02-29', false],
    ['2024-13-01', false],
    ['2024-1-01', false],
    ['not a date', false],
  ])('%s is a date: %s', (text, valid) => {
    expect(isDateKey(text)).toBe(valid);
  });

  test('a range includes both ends and crosses the year', () => {
    expect(datesFromTo('2024-12-30', '2025-01-02')).toEqual(['2024-12-30', '2024-12-31', '2025-01-01', '2025-01-02']);
    expect(datesFromTo('2025-01-02', '2025-01-01')).toEqual([]);
  });
});

describe("a user's days from the two slices", () => {
  test.each<{ name: string; total: SpentTimeState; today: SpentTimeState; days: PracticeDays }>([
    { name: 'nothing recorded', total: {}, today: {}, days: {} },
    {
      name: 'a date the totals miss comes from the today record, bare number and all',
      total: { s1: { '2025-03-01': { addition: record(4) } } },
      today: { s1: { '2025-03-02': { finger: 12.5 } } },
      days: { '2025-03-01': { addition: record(4) }, '2025-03-02': { finger: 12.5 } },
    },
    {
      name: 'a date in both: per program the entry with more minutes',
      total: { s1: { '2025-03-02': { addition: record(3, 2), finger: record(9) } } },
      today: { s1: { '2025-03-02': { addition: record(7, 5), finger: 4, humanCalendar: record(1) } } },
      days: { '2025-03-02': { addition: record(7, 5), finger: record(9), humanCalendar: record(1) } },
    },
    {
      name: "other users' records stay out",
      total: { s2: { '2025-03-01': { addition: record(4) } } },
      today: { s2: { '2025-03-02': { addition: record(4) } }, s1: { '2025-03-02': { addition: record(1) } } },
      days: { '2025-03-02': { addition: record(1) } },
    },
  ])('$name', ({ total, today, days }) => {
    expect(practiceDaysOf({ totalSpentTime: total, todaySpentTime: today }, 's1')).toStrictEqual(days);
  });
});

describe('day totals', () => {
  test.each<{ name: string; day: Partial<Record<ProgramKey, PracticeEntry>>; total: object }>([
    { name: 'no practice', day: {}, total: { practised: false, level: 'none', minutes: 0, correct: 0, wrong: 0 } },
    {
      name: 'a run too short to count a minute is still practice',
      day: { addition: record(0, 0, 1) },
      total: { practised: true, level: 'some', minutes: 0, correct: 0, wrong: 1 },
    },
    {
      name: 'a bare number: minutes with no answers',
      day: { finger: 12.25 },
      total: { practised: true, level: 'some', minutes: 12.25, correct: 0, wrong: 0 },
    },
    {
      name: 'the goal is met by the programs together',
      day: { addition: record(20.1, 7, 2), finger: 9.9 },
      total: { practised: true, level: 'goal', minutes: 30, correct: 7, wrong: 2 },
    },
    {
      name: 'just short of the goal',
      day: { addition: record(29.99, 3, 3) },
      total: { practised: true, level: 'some', minutes: 29.99, correct: 3, wrong: 3 },
    },
  ])('$name', ({ day, total }) => {
    expect(dayTotals({ '2025-03-02': day }, '2025-03-02', '2025-03-02')).toStrictEqual([
      { date: '2025-03-02', ...total },
    ]);
  });

  test('per program: only those practised in the range, in the order of the cards', () => {
    const days: PracticeDays = {
      '2025-02-28': { humanCalendar: record(5, 4, 1), addition: 3 },
      '2025-03-01': { addition: record(2.5, 6, 1) },
      '2025-03-02': { finger: record(60, 1, 1) },
    };
    expect(programTotals(days, '2025-02-28', '2025-03-01')).toStrictEqual([
      { programKey: 'addition', minutes: 5.5, correct: 6, wrong: 1 },
      { programKey: 'humanCalendar', minutes: 5, correct: 4, wrong: 1 },
    ]);
  });
});

describe('the calendar of twelve weeks', () => {
  test.each([
    { today: '2025-03-05', first: '2024-12-16', future: ['2025-03-06', '2025-03-07', '2025-03-08', '2025-03-09'] },
    { today: '2025-03-09', first: '2024-12-16', future: [] },
    { today: '2024-03-04', first: '2023-12-18', future: datesFromTo('2024-03-05', '2024-03-10') },
  ])('up to $today: Mondays first, from $first', ({ today, first, future }) => {
    const weeks = calendarWeeks({}, today);
    expect(weeks).toHaveLength(12);
    const dates = weeks.flat().map((day) => day.date);
    expect(dates).toEqual(datesFromTo(first, addDays(first, 83)));
    expect(weeks.every((week) => isoWeekday(week[0].date) === 1)).toBe(true);
    expect(weeks.flat().filter((day) => day.future).map((day) => day.date)).toEqual(future);
  });

  test('the first day counts, the day before does not; the leap day has its own square', () => {
    const days = { ...practisedOn('2023-12-17', '2023-12-18', '2024-02-29'), '2024-03-04': { finger: 31 } };
    const shown = calendarWeeks(days, '2024-03-04')
      .flat()
      .flatMap((day) => (!day.future && day.practised ? [`${day.date} ${day.level}`] : []));
    expect(shown).toEqual(['2023-12-18 some', '2024-02-29 some', '2024-03-04 goal']);
  });
});

describe('runs of days with practice', () => {
  test.each<[string, string[], string, number, number]>([
    ['no practice', [], '2025-03-05', 0, 0],
    ['today only', ['2025-03-05'], '2025-03-05', 1, 1],
    ['up to yesterday, today not yet', ['2025-03-03', '2025-03-04'], '2025-03-05', 2, 2],
    ['a day missed', ['2025-03-02', '2025-03-03'], '2025-03-05', 0, 2],
    ['across the year end', datesFromTo('2024-12-30', '2025-01-02'), '2025-01-02', 4, 4],
    ['across the leap day', datesFromTo('2024-02-28', '2024-03-01'), '2024-03-01', 3, 3],
    ['February 28 to March 1 in a common year', ['2023-02-28', '2023-03-01'], '2023-03-02', 2, 2],
    [
      'the longest run earlier, across a month end',
      ['2025-01-30', '2025-01-31', '2025-02-01', '2025-02-03', '2025-02-04'],
      '2025-02-04',
      2,
      3,
    ],
    ['later dates and keys that are no dates: left out', ['2025-03-05', '2025-03-06', '2025-02-30'], '2025-03-05', 1, 1],
  ])('%s', (_name, dates, today, current, longest) => {
    expect(practiceRuns(practisedOn(...dates), today)).toStrictEqual({ current, longest });
  });

  test('a day whose record lists no program is no practice', () => {
    expect(practiceRuns({ '2025-03-05': {}, '2025-03-04': { addition: 2 } }, '2025-03-05')).toStrictEqual({
      current: 1,
      longest: 1,
    });
  });
});

describe('a child with a month of practice, recorded run by run', () => {
  // Thirty days that hold February 29, and thirty that cross the year end.
  test.each([new Date(2024, 2, 10), new Date(2025, 0, 12)])('up to %s', (now) => {
    const today = localDateKey(now);
    const history = practiceHistory(practiceDaysOf(recordRuns('st-1', now), 'st-1'), today);

    expect(history.empty).toBe(false);
    expect(history.runs).toStrictEqual({ current: 5, longest: 9 });
    expect(history.lastDays).toHaveLength(30);
    expect(history.lastDays[0].date).toBe(addDays(today, -29));
    const minutesAgo = history.lastDays.map((day) => day.minutes).reverse();
    expect(minutesAgo).toEqual([
      35, 12, 30, 11, 8, 0, 10, 10, 10, 10, 35, 10, 10, 10, 10, 0, 0, 0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 40,
    ]);
    expect(history.lastDays.at(-1)).toMatchObject({ level: 'goal', correct: 27, wrong: 3 });
    expect(history.programs).toStrictEqual([
      { programKey: 'addition', minutes: 173, correct: 139, wrong: 33 },
      { programKey: 'additionAndSubtraction', minutes: 25, correct: 20, wrong: 5 },
      { programKey: 'finger', minutes: 45, correct: 25, wrong: 5 },
      { programKey: 'multiplicationAndDivision', minutes: 15, correct: 9, wrong: 1 },
      { programKey: 'humanCalendar', minutes: 8, correct: 7, wrong: 1 },
    ]);
    // The calendar also holds the two older days.
    const older = history.weeks
      .flat()
      .flatMap((day) => (!day.future && day.practised && day.date < history.lastDays[0].date ? [day] : []));
    expect(older.map((day) => [day.date, day.minutes])).toEqual([
      [addDays(today, -60), 45],
      [addDays(today, -30), 10],
    ]);
  });

  test("a graduate's runs make a history of their own, with no today record", () => {
    const now = new Date(2025, 0, 12);
    const slices = recordRuns('u-1', now, { mode: 'graduated', from: recordRuns('st-1', now) });
    expect(Object.keys(slices.todaySpentTime)).toEqual(['st-1']);
    const graduate = practiceHistory(practiceDaysOf(slices, 'u-1'), localDateKey(now));
    expect(graduate.runs).toStrictEqual({ current: 5, longest: 9 });
    expect(graduate.programs.map((program) => program.minutes)).toEqual([173, 25, 45, 15, 8]);
  });

  test('no practice at all is an empty history of empty days', () => {
    const history = practiceHistory({}, '2025-01-12');
    expect(history.empty).toBe(true);
    expect(history.lastDays.every((day) => day.level === 'none')).toBe(true);
    expect(history.programs).toEqual([]);
    expect(history.runs).toStrictEqual({ current: 0, longest: 0 });
  });
});
