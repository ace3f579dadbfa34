import { generateFinger } from '../generators';
import type { TableProblemSet } from '../run';

/** The numbers for the hands; each one is also its own correct answer. */
export function fingerProblems(settings: Parameters<typeof generateFinger>[0]): TableProblemSet<bigint> {
  const numbers = generateFinger(settings);
  return { problems: numbers, correctAnswers: numbers };
}
