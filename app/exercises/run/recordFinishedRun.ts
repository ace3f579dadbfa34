import { useRecordPractice } from '../statistics';

export interface ResultCounts {
  wrong: number;
  correct: number;
  isCorrect?: boolean;
}

export interface FinishedRun {
  spentTime: number;
  /** This run's own counts. */
  counts: ResultCounts;
}

/** The results page calls this once per showing; what each mode records is the recorder's choice. */
export function useRecordFinishedRun(): (run: FinishedRun) => void {
  return useRecordPractice();
}
