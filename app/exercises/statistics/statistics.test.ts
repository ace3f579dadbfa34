import {
  saveStudentTodayTime,
  saveStudentTotalMinutes,
  saveStudentTotalTime,
  type PracticeCounts,
  type PracticeSave,
  type ProgramKey,
  type SpentTimeState,
} from '../../store';
import { rootReducer } from '../../store/rootReducer';
import { localDateKey, minutesFromSeconds, practiceRecording, practisedMinutes, statusLightPicture } from '.';

const start = rootReducer(undefined, { type: 'start' });
const counts = { wrong: 0, correct: 1 };

function save(
  userId: string,
  date: string,
  programKey: ProgramKey,
  value: number,
  detail: PracticeCounts = counts,
): PracticeSave {
  return { userId, date, programKey, value, detail };
}

function today(saves: PracticeSave[], from: SpentTimeState = {}): SpentTimeState {
  return saves.reduce(
    (state, payload) => rootReducer({ ...start, todaySpentTime: state }, saveStudentTodayTime(payload)).todaySpentTime,
    from,
  );
}

/** "Red", "Yellow" or "Green", from the picture's name. */
const light = (spent: SpentTimeState, userId: string, date: string, programKey: ProgramKey) =>
  statusLightPicture(practisedMinutes(spent, userId, date, programKey)).replace(
    /^\/images\/programStat(\w+)\.png$/,
    '$1',
  );

describe('merging a save into the day', () => {
  test.each<{ name: string; before: SpentTimeState; payload: PracticeSave; after: SpentTimeState }>([
    {
      name: 'no entry: the counts with the minutes',
      before: {},
      payload: save('s1', '2025-03-09', 'addition', 6.5, { wrong: 1, correct: 0, isCorrect: false }),
      after: { s1: { '2025-03-09': { addition: { wrong: 1, correct: 0, isCorrect: false, duration: 6.5 } } } },
    },
    {
      name: 'a record: counts and minutes added, the first run\'s isCorrect kept',
      before: { s1: { '2025-03-09': { addition: { duration: 6.5, wrong: 1, correct: 0, isCorrect: false } } } },
      payload: save('s1', '2025-03-09', 'addition', 24, { wrong: 2, correct: 3, isCorrect: true }),
      after: { s1: { '2025-03-09': { addition: { duration: 30.5, wrong: 3, correct: 3, isCorrect: false } } } },
    },
    {
      name: 'a bare number becomes a full record',
      before: { s1: { '2025-03-09': { finger: 12.25 } } },
      payload: save('s1', '2025-03-09', 'finger', 1.5, { wrong: 2, correct: 4 }),
      after: { s1: { '2025-03-09': { finger: { wrong: 2, correct: 4, duration: 13.75 } } } },
    },
    {
      name: "the day's other programs stay",
      before: { s1: { '2025-03-09': { finger: 4 } } },
      payload: save('s1', '2025-03-09', 'addition10', 2),
      after: { s1: { '2025-03-09': { finger: 4, addition10: { ...counts, duration: 2 } } } },
    },
    {
      name: "a new day drops the user's earlier days, not other users'",
      before: {
        s1: { '2025-03-08': { finger: 40, addition: 3 } },
        s2: { '2025-03-08': { finger: 5 } },
      },
      payload: save('s1', '2025-03-09', 'addition', 1),
      after: {
        s1: { '2025-03-09': { addition: { ...counts, duration: 1 } } },
        s2: { '2025-03-08': { finger: 5 } },
      },
    },
  ])('$name', ({ before, payload, after }) => {
    expect(today([payload], before)).toStrictEqual(after);
  });

  test('a save touches neither the totals nor the stored day of other users', () => {
    const other = { '2025-03-09': { finger: 5 } };
    const state = { ...start, todaySpentTime: { s2: other } };
    const next = rootReducer(state, saveStudentTodayTime(save('s1', '2025-03-09', 'finger', 1)));
    expect(next.totalSpentTime).toBe(state.totalSpentTime);
    expect(next.todaySpentTime.s2).toBe(other);
  });
});

describe('status light after the day\'s runs', () => {
  // Seconds of each run of the addition program on one day.
  test.each<{ name: string; runs: number[]; duration: number | null; light: string }>([
    { name: 'no run', runs: [], duration: null, light: 'Red' },
    { name: 'one short run', runs: [12.34], duration: 0.21, light: 'Yellow' },
    { name: '6 min 30 s and 24 min', runs: [390, 1440], duration: 30.5, light: 'Green' },
    { name: 'just short of 30 minutes', runs: [1200, 599.4], duration: 29.99, light: 'Yellow' },
    { name: '25 runs of 72 s reach exactly 30', runs: Array(25).fill(72), duration: 30, light: 'Green' },
  ])('$name: $light', ({ runs, duration, light: expected }) => {
    const spent = today(runs.map((seconds) => save('s1', '2025-03-09', 'addition', minutesFromSeconds(seconds))));
    expect(practisedMinutes(spent, 's1', '2025-03-09', 'addition')).toBe(duration);
    expect(light(spent, 's1', '2025-03-09', 'addition')).toBe(expected);
  });

  test('the first run on a new day turns every other program back to red', () => {
    const spent = today([
      save('s1', '2025-03-08', 'addition', 31),
      save('s1', '2025-03-08', 'finger', 3),
      save('s1', '2025-03-09', 'addition', 2),
    ]);
    expect(['addition', 'finger'].map((key) => light(spent, 's1', '2025-03-09', key as ProgramKey))).toEqual([
      'Yellow',
      'Red',
    ]);
  });

  test('two children on one device keep their own records', () => {
    const spent = today([save('s1', '2025-03-09', 'addition', 31), save('s2', '2025-03-09', 'addition', 2)]);
    expect([light(spent, 's1', '2025-03-09', 'addition'), light(spent, 's2', '2025-03-09', 'addition')]).toEqual([
      'Green',
      'Yellow',
    ]);
    expect(light(spent, 's3', '2025-03-09', 'addition')).toBe('Red');
  });
});

describe('minutes of a run', () => {
  test.each([
    [390, 6.5],
    [12.34, 0.21],
    [0.3, 0.01],
    [0.29, 0],
    [59.99, 1],
    [3600, 60],
  ])('%s s is %s min', (seconds, minutes) => {
    expect(minutesFromSeconds(seconds)).toBe(minutes);
  });
});

describe('what a finished run records', () => {
  const finishedAt = new Date(2025, 2, 9, 23, 59);

  test.each([
    {
      name: 'division: five problems, three right',
      programKey: 'multiplicationAndDivision' as const,
      counts: { wrong: 2, correct: 3 },
      sent: { wrong: 2, correct: 3 },
    },
    {
      name: 'addition: one right answer, with its verdict kept in the save',
      programKey: 'addition' as const,
      counts: { wrong: 0, correct: 1, isCorrect: true },
      sent: { wrong: 0, correct: 1 },
    },
  ])('$name', ({ programKey, counts, sent }) => {
    const { save: saved, log } = practiceRecording({ userId: 's1', programKey, spentTime: 75.5, counts, finishedAt });
    expect(saved).toStrictEqual({ userId: 's1', date: '2025-03-09', programKey, value: 1.26, detail: counts });
    expect(log).toStrictEqual({ exercise: programKey, ...sent, spentMinutes: 1.26 });
  });

  test.each([
    [new Date(2025, 0, 5, 0, 0), '2025-01-05'],
    [new Date(2024, 11, 31, 23, 59), '2024-12-31'],
  ])('the local date of %s is %s', (date, key) => {
    expect(localDateKey(date)).toBe(key);
  });
});

describe('totals', () => {
  test('keep every date, in full records or as bare minutes', () => {
    const steps = [
      saveStudentTotalTime(save('s1', '2025-03-08', 'addition', 4)),
      saveStudentTotalTime(save('s1', '2025-03-09', 'addition', 1.1)),
      saveStudentTotalMinutes({ userId: 's1', date: '2025-03-09', programKey: 'addition', value: 0.2 }),
      saveStudentTotalMinutes({ userId: 's1', date: '2025-03-09', programKey: 'finger', value: 0.1 }),
      saveStudentTotalMinutes({ userId: 's1', date: '2025-03-09', programKey: 'finger', value: 0.2 }),
    ];
    const end = steps.reduce((state, action) => rootReducer(state, action), start);
    expect(end.totalSpentTime).toStrictEqual({
      s1: {
        '2025-03-08': { addition: { ...counts, duration: 4 } },
        '2025-03-09': { addition: { ...counts, duration: 1.3 }, finger: 0.3 },
      },
    });
    expect(end.todaySpentTime).toBe(start.todaySpentTime);
  });
});
