import { useState } from 'react';

/**
 * The problem set of the current run: made on opening and again whenever `step` returns to 0
 * (a retry), so each run gets new problems.
 */
export function useProblemSet<T>(step: number, generate: () => T): T {
  const [problemSet, setProblemSet] = useState(generate);
  const [seenStep, setSeenStep] = useState(step);
  if (step !== seenStep) {
    setSeenStep(step);
    if (step === 0) setProblemSet(generate());
  }
  return problemSet;
}
