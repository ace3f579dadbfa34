import { randomInt } from './random';
import type { FingerInput, RandomSource } from './types';

/** Numbers to show on the hands: tens on the left hand, units on the right, both on two hands. */
export function generateFinger(
  { problemCount, type }: FingerInput,
  random: RandomSource = Math.random,
): bigint[] {
  const draw = (): bigint => {
    if (type === 'twoHand') return randomInt(1n, 99n, random);
    if (type === 'leftHand') return randomInt(1n, 9n, random) * 10n;
    return randomInt(1n, 9n, random);
  };
  return Array.from({ length: problemCount }, draw);
}
