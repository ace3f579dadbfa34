import { ALL_DIGITS, largestNumber, selectedDigits, smallestNumber } from './allowedNumbers';
import { drawNumber } from './drawNumber';
import type { AdditionInput, FlashProblemSet, RandomSource } from './types';

const min = (a: bigint, b: bigint) => (a < b ? a : b);

/**
 * A chain of numbers to add. The first number is drawn last, from all nine digits, so that an
 * answer limit can be met: each earlier number leaves room for the smallest value of every
 * number still to come and at least 1 for the first.
 */
export function generateAddition(
  { numberCount, minDigit, maxDigit, answerLimit, numbers }: AdditionInput,
  random: RandomSource = Math.random,
): FlashProblemSet {
  const digits = selectedDigits(numbers);
  const lo = smallestNumber(minDigit, digits);
  const hi = largestNumber(maxDigit, digits);
  const limit = answerLimit ? BigInt(answerLimit) : null;
  const rest: bigint[] = [];
  let sum = 0n;
  for (let j = 0; j < numberCount - 1; j += 1) {
    const stillToCome = BigInt(numberCount - j - 2);
    const upper = limit === null ? hi : min(hi, limit - sum - 1n - lo * stillToCome);
    const value = drawNumber(lo, upper, digits, random);
    rest.push(value);
    sum += value;
  }
  let firstLower = 10n ** BigInt(minDigit - 1);
  let firstUpper = 10n ** BigInt(maxDigit) - 1n;
  if (limit !== null) firstUpper = min(firstUpper, limit - sum);
  if (firstLower > firstUpper) firstLower = 1n;
  const first = drawNumber(firstLower, firstUpper, ALL_DIGITS, random);
  return { problems: [first, ...rest], correctAnswers: first + sum };
}
