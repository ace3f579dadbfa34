export interface ResultCounts {
  wrong: number;
  correct: number;
  isCorrect?: boolean;
}

export interface FinishedRun {
  spentTime: number;
  shownCounts: ResultCounts;
  lastRunCounts: ResultCounts;
}

export function useRecordFinishedRun(): (run: FinishedRun) => void {
  return recordFinishedRun;
}

function recordFinishedRun(_run: FinishedRun): void {}
