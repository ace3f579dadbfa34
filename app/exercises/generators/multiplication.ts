import { selectedDigits } from './allowedNumbers';
import { drawDigitwise } from './drawNumber';
import type { MultiplicationInput, PairProblemSet, RandomSource } from './types';

/** Factors built digit by digit from the selected digits; the products are exact. */
export function generateMultiplication(
  { problemCount, multiplierDigit, multiplierDigit2, numbers }: MultiplicationInput,
  random: RandomSource = Math.random,
): PairProblemSet {
  const digits = selectedDigits(numbers);
  const problems = Array.from({ length: problemCount }, () => ({
    number1: drawDigitwise(multiplierDigit, digits, random),
    number2: drawDigitwise(multiplierDigit2, digits, random),
  }));
  return { problems, correctAnswers: problems.map(({ number1, number2 }) => number1 * number2) };
}
