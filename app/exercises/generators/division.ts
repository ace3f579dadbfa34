import { randomInt } from './random';
import type { DivisionInput, PairProblemSet, RandomSource } from './types';

const max = (a: bigint, b: bigint) => (a > b ? a : b);

/**
 * Divisions without remainder: a divisor of dividerDigit2 digits, at most half the largest such
 * number and never 1, and a dividend of dividerDigit digits that is a multiple of it other than
 * itself, so the quotient is at least 2. The multiples form an unbroken run of quotients, so one
 * is picked directly instead of from a list.
 */
export function generateDivision(
  { problemCount, dividerDigit, dividerDigit2 }: DivisionInput,
  random: RandomSource = Math.random,
): PairProblemSet {
  const dividendLow = 10n ** BigInt(dividerDigit - 1);
  const dividendHigh = 10n ** BigInt(dividerDigit) - 1n;
  const divisorLow = max(2n, 10n ** BigInt(dividerDigit2 - 1));
  const divisorHigh = (10n ** BigInt(dividerDigit2) - 1n) / 2n;
  const problems = Array.from({ length: problemCount }, () => {
    const divisor = randomInt(divisorLow, divisorHigh, random);
    const quotientLow = max(2n, (dividendLow + divisor - 1n) / divisor);
    const quotientHigh = dividendHigh / divisor;
    const quotient = randomInt(quotientLow, quotientHigh, random);
    return { number1: divisor * quotient, number2: divisor };
  });
  return { problems, correctAnswers: problems.map(({ number1, number2 }) => number1 / number2) };
}
