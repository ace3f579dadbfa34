// What one finished run leaves behind: the local save and the activity log sent to the server.
import type { SoftwareLogInput2 } from '../../api/operations';
import type { PracticeCounts, PracticeSave, ProgramKey } from '../../store';
import { localDateKey, minutesFromSeconds } from './practiceDay';

export interface FinishedPractice {
  userId: string;
  programKey: ProgramKey;
  /** Seconds, two decimals. */
  spentTime: number;
  /** The counts the results page shows: for the flashed exercises the tally of the visit. */
  shownCounts: PracticeCounts;
  /** The counts of the run just finished, which the server receives. */
  lastRunCounts: PracticeCounts;
  finishedAt: Date;
}

/** The log names the program, not the exercise, and counts the last run only. */
export function practiceRecording(run: FinishedPractice): { save: PracticeSave; log: SoftwareLogInput2 } {
  const minutes = minutesFromSeconds(run.spentTime);
  return {
    save: {
      userId: run.userId,
      date: localDateKey(run.finishedAt),
      programKey: run.programKey,
      value: minutes,
      detail: run.shownCounts,
    },
    log: {
      exercise: run.programKey,
      wrong: run.lastRunCounts.wrong,
      correct: run.lastRunCounts.correct,
      spentMinutes: minutes,
    },
  };
}
