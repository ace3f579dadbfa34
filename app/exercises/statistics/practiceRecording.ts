// What one finished run leaves behind: the local save and the activity log sent to the server.
import type { SoftwareLogInput2 } from '../../api/operations';
import type { PracticeCounts, PracticeSave, ProgramKey } from '../../store';
import { localDateKey, minutesFromSeconds } from './practiceDay';

export interface FinishedPractice {
  userId: string;
  programKey: ProgramKey;
  /** Seconds, two decimals. */
  spentTime: number;
  /** The counts of this run alone, even where the results page shows a tally over retries. */
  counts: PracticeCounts;
  finishedAt: Date;
}

/** The log names the program, not the exercise; both records count this run only. */
export function practiceRecording(run: FinishedPractice): { save: PracticeSave; log: SoftwareLogInput2 } {
  const minutes = minutesFromSeconds(run.spentTime);
  return {
    save: {
      userId: run.userId,
      date: localDateKey(run.finishedAt),
      programKey: run.programKey,
      value: minutes,
      detail: run.counts,
    },
    log: {
      exercise: run.programKey,
      wrong: run.counts.wrong,
      correct: run.counts.correct,
      spentMinutes: minutes,
    },
  };
}
