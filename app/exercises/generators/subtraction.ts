import {
  ALL_DIGITS,
  digitCount,
  largestNumber,
  selectedDigits,
  smallestNumber,
} from './allowedNumbers';
import { drawNumber } from './drawNumber';
import type { FlashProblemSet, RandomSource, SubtractionInput } from './types';

/**
 * A chain of numbers to subtract from a first number that exceeds their sum and has as many
 * digits as that sum plus one, so the answer is at least 1 (and at most the answer limit).
 */
export function generateSubtraction(
  { numberCount, minDigit, maxDigit, answerLimit, numbers }: SubtractionInput,
  random: RandomSource = Math.random,
): FlashProblemSet {
  const digits = selectedDigits(numbers);
  const lo = smallestNumber(minDigit, digits);
  const hi = largestNumber(maxDigit, digits);
  const subtracted: bigint[] = [];
  let sum = 0n;
  for (let j = 0; j < numberCount - 1; j += 1) {
    const value = drawNumber(lo, hi, digits, random);
    sum += value;
    subtracted.push(-value);
  }
  let upper = 10n ** BigInt(digitCount(sum + 1n)) - 1n;
  if (answerLimit && upper > sum + BigInt(answerLimit)) upper = sum + BigInt(answerLimit);
  const first = drawNumber(sum + 1n, upper, ALL_DIGITS, random);
  return { problems: [first, ...subtracted], correctAnswers: first - sum };
}
