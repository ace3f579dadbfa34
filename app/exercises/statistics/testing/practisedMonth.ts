// A child's (or a graduate's) month of practice, recorded the way the results page records runs:
// each run through the recorder's own save and the store's reducer. Shared by the unit tests, the
// browser tests and the monthly report's tests; no test framework is imported here.
// The store's modules themselves, not its entry: the entry also brings the persistence layer, whose
// module build Node cannot load outside the bundler (the browser tests run this in Node).
import { rootReducer, type SlicesState } from '../../../store/rootReducer';
import { saveStudentTodayTime, saveStudentTotalMinutes, saveStudentTotalTime } from '../../../store/spentTime';
import type { ProgramKey } from '../../../store/types';
import { practiceRecording } from '../practiceRecording';

export interface FixtureRun {
  /** 0 for today, 1 for yesterday, ... */
  daysAgo: number;
  programKey: ProgramKey;
  minutes: number;
  /** Without answers the run is saved as minutes alone: a bare number, the form of old records. */
  answers?: { correct: number; wrong: number };
}

/**
 * Thirty days and two older ones. Counted by hand, for the 30 days ending today: a run of 5 days
 * up to today, the longest run 9 days (6 to 14 days ago), days 5, 15 to 19 and 21 to 28 without
 * practice; per program: addition 173 min, 139 right, 33 wrong; addition / subtraction 25 min,
 * 20 right, 5 wrong; finger 45 min, 25 right, 5 wrong (15 of them bare minutes);
 * multiplication / division 15 min, 9 right, 1 wrong; human calendar 8 min, 7 right, 1 wrong.
 */
export const MONTH_OF_PRACTICE: readonly FixtureRun[] = [
  { daysAgo: 60, programKey: 'multiplicationAndDivision', minutes: 45, answers: { correct: 40, wrong: 5 } },
  { daysAgo: 30, programKey: 'addition', minutes: 10, answers: { correct: 5, wrong: 5 } },
  { daysAgo: 29, programKey: 'addition', minutes: 40, answers: { correct: 30, wrong: 10 } },
  { daysAgo: 20, programKey: 'finger', minutes: 15 },
  ...[14, 13, 12, 11, 10, 9, 8, 7, 6].map(
    (daysAgo): FixtureRun => ({ daysAgo, programKey: 'addition', minutes: 10, answers: { correct: 8, wrong: 2 } }),
  ),
  { daysAgo: 10, programKey: 'additionAndSubtraction', minutes: 25, answers: { correct: 20, wrong: 5 } },
  { daysAgo: 4, programKey: 'humanCalendar', minutes: 8, answers: { correct: 7, wrong: 1 } },
  { daysAgo: 3, programKey: 'addition', minutes: 5, answers: { correct: 4, wrong: 1 } },
  { daysAgo: 3, programKey: 'addition', minutes: 6, answers: { correct: 5, wrong: 0 } },
  { daysAgo: 2, programKey: 'finger', minutes: 30, answers: { correct: 25, wrong: 5 } },
  { daysAgo: 1, programKey: 'addition', minutes: 12, answers: { correct: 10, wrong: 2 } },
  { daysAgo: 0, programKey: 'addition', minutes: 20, answers: { correct: 18, wrong: 2 } },
  { daysAgo: 0, programKey: 'multiplicationAndDivision', minutes: 15, answers: { correct: 9, wrong: 1 } },
];

export type PracticeSlices = Pick<SlicesState, 'todaySpentTime' | 'totalSpentTime'>;

export interface RecordOptions {
  runs?: readonly FixtureRun[];
  mode?: 'student' | 'graduated';
  /** What was recorded before. */
  from?: PracticeSlices;
}

/**
 * The practice slices after the runs, oldest first, each finished at noon of its local day counted
 * back from `today`. A child's run is saved for today and into the history; a graduate's into the
 * history only.
 */
export function recordRuns(userId: string, today: Date, options: RecordOptions = {}): PracticeSlices {
  const { runs = MONTH_OF_PRACTICE, mode = 'student', from } = options;
  const start = { ...rootReducer(undefined, { type: 'fixture/start' }), ...from };
  const end = [...runs]
    .sort((a, b) => b.daysAgo - a.daysAgo)
    .reduce((state, { daysAgo, programKey, minutes, answers }) => {
      const finishedAt = new Date(today.getFullYear(), today.getMonth(), today.getDate() - daysAgo, 12);
      const counts = answers ?? { correct: 0, wrong: 0 };
      const { save } = practiceRecording({ userId, programKey, spentTime: minutes * 60, counts, finishedAt });
      if (!answers) {
        return rootReducer(state, saveStudentTotalMinutes({ userId, date: save.date, programKey, value: save.value }));
      }
      const saved = rootReducer(state, saveStudentTotalTime(save));
      return mode === 'student' ? rootReducer(saved, saveStudentTodayTime(save)) : saved;
    }, start);
  return { todaySpentTime: end.todaySpentTime, totalSpentTime: end.totalSpentTime };
}
