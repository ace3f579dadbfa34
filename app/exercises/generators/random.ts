import type { RandomSource } from './types';

/**
 * A whole number drawn uniformly from min to max, both included (callers keep min <= max).
 * The offset is added as a bigint so that large bounds stay exact.
 */
export function randomInt(min: bigint, max: bigint, random: RandomSource): bigint {
  const span = Number(max - min + 1n);
  return min + BigInt(Math.floor(random() * span));
}
