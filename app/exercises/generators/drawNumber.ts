import {
  allowedCount,
  digitCount,
  largestNumber,
  numberFromRank,
  rank,
  smallestNumber,
} from './allowedNumbers';
import { randomInt } from './random';
import type { DigitSet, RandomSource } from './types';

/** The allowed numbers of one digit count inside a range, and how often that count is chosen. */
export interface DigitCountStretch {
  readonly digitCount: number;
  /** The share of all allowed numbers of this count that lies in the range, in ten-thousandths,
   *  rounded up, so that every count the range touches can be chosen. */
  readonly weight: bigint;
  /** 0-based ranks of the first and last allowed number of this count inside the range. */
  readonly firstRank: bigint;
  readonly lastRank: bigint;
}

/**
 * One stretch per digit count from that of min to that of max. Every count is weighted by the
 * share of its numbers in the range rather than by their number, so that short numbers come up
 * as often as long ones.
 */
export function digitCountStretches(
  min: bigint,
  max: bigint,
  digits: DigitSet,
): DigitCountStretch[] {
  const stretches: DigitCountStretch[] = [];
  for (let count = digitCount(min); count <= digitCount(max); count += 1) {
    const smallest = smallestNumber(count, digits);
    const largest = largestNumber(count, digits);
    const low = min > smallest ? min : smallest;
    const high = max < largest ? max : largest;
    const firstRank = low === smallest ? 0n : rank(count, low - 1n, digits);
    const lastRank = rank(count, high, digits) - 1n;
    const covered = lastRank - firstRank + 1n;
    const all = allowedCount(count, digits);
    const weight = (covered * 10000n + all - 1n) / all;
    stretches.push({ digitCount: count, weight, firstRank, lastRank });
  }
  return stretches;
}

/**
 * An allowed number between min and max: first a digit count by its weight, then a number of
 * that count uniformly. The range must hold an allowed number, which holds when min is itself
 * allowed (or D is all nine digits) and has no more digits than max.
 */
export function drawNumber(
  min: bigint,
  max: bigint,
  digits: DigitSet,
  random: RandomSource,
): bigint {
  const stretches = digitCountStretches(min, max, digits);
  const totalWeight = stretches.reduce((sum, stretch) => sum + stretch.weight, 0n);
  const r = randomInt(1n, totalWeight, random);
  let chosen = stretches[0];
  let weightBefore = 0n;
  for (const stretch of stretches) {
    if (r > weightBefore) chosen = stretch;
    weightBefore += stretch.weight;
  }
  const k = randomInt(chosen.firstRank, chosen.lastRank, random);
  return numberFromRank(chosen.digitCount, k, digits);
}

/** An n-digit number drawn digit by digit: the first from D, the others from 0 and D. */
export function drawDigitwise(
  n: number,
  digits: DigitSet,
  random: RandomSource,
): bigint {
  const pick = (candidates: DigitSet) => candidates[Math.floor(random() * candidates.length)];
  let text = String(pick(digits));
  for (let position = 1; position < n; position += 1) text += String(pick([0, ...digits]));
  return BigInt(text);
}
