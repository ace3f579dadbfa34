import { ALL_DIGITS, largestNumber, selectedDigits, smallestNumber } from './allowedNumbers';
import { drawNumber } from './drawNumber';
import { randomInt } from './random';
import type { AdditionAndSubtractionInput, FlashProblemSet, RandomSource } from './types';

/**
 * Moves values forward so that no running total is negative: wherever the total up to a
 * position drops below zero, that position takes the largest value after it. Such a value is
 * positive whenever the whole list sums to at least 1, so every total ends up at least 0.
 */
export function keepRunningTotalsNonNegative(values: readonly bigint[]): bigint[] {
  const list = [...values];
  let total = 0n;
  for (let i = 0; i < list.length; i += 1) {
    if (total + list[i] < 0n && i + 1 < list.length) {
      let largest = i + 1;
      for (let j = i + 2; j < list.length; j += 1) if (list[j] > list[largest]) largest = j;
      [list[i], list[largest]] = [list[largest], list[i]];
    }
    total += list[i];
  }
  return list;
}

/**
 * A chain of additions and subtractions after a starting number. The numbers after the first
 * never sum above zero, so the starting number, drawn last, can put the answer between 1 and
 * 10^maxDigit, or the answer limit when that is smaller.
 */
export function generateAdditionAndSubtraction(
  settings: AdditionAndSubtractionInput,
  random: RandomSource = Math.random,
): FlashProblemSet {
  const { numberCount, minDigit, maxDigit, answerLimit, addNumbers, subNumbers } = settings;
  const addDigits = selectedDigits(addNumbers);
  const subDigits = selectedDigits(subNumbers);
  const addLo = smallestNumber(minDigit, addDigits);
  const addHi = largestNumber(maxDigit, addDigits);
  const subLo = smallestNumber(minDigit, subDigits);
  const subHi = largestNumber(maxDigit, subDigits);
  const rest: bigint[] = [];
  let total = 0n;
  for (let j = 0; j < numberCount - 1; j += 1) {
    const subtracts = total + addLo > 0n || randomInt(0n, 1n, random) === 0n;
    if (subtracts) {
      const value = drawNumber(subLo, subHi, subDigits, random);
      total -= value;
      rest.push(-value);
    } else {
      const room = -total;
      const value = drawNumber(addLo, room < addHi ? room : addHi, addDigits, random);
      total += value;
      rest.push(value);
    }
  }
  const ceiling = 10n ** BigInt(maxDigit);
  const span = answerLimit && BigInt(answerLimit) < ceiling ? BigInt(answerLimit) : ceiling;
  const first = drawNumber(-total + 1n, -total + span, ALL_DIGITS, random);
  return {
    problems: keepRunningTotalsNonNegative([first, ...rest]),
    correctAnswers: first + total,
  };
}
