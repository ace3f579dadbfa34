import { randomInt } from './random';
import type { Addition10Input, Addition10ProblemSet, RandomSource } from './types';

/** Column additions of numberCount numbers, each uniform over all numbers of `digits` digits. */
export function generateAddition10(
  { problemCount, numberCount, digits }: Addition10Input,
  random: RandomSource = Math.random,
): Addition10ProblemSet {
  const low = 10n ** BigInt(digits - 1);
  const high = 10n ** BigInt(digits) - 1n;
  const problems = Array.from({ length: problemCount }, () =>
    Array.from({ length: numberCount }, () => randomInt(low, high, random)),
  );
  return {
    problems,
    correctAnswers: problems.map((numbers) => numbers.reduce((sum, value) => sum + value, 0n)),
  };
}
