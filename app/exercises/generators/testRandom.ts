// Random sources for the tests: a seeded one for statistics and a scripted one for exact cases.
import type { RandomSource } from './types';

/** Mulberry32: a small, well-mixed 32-bit generator, the same sequence for the same seed. */
export function seededRandom(seed: number): RandomSource {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** Gives the listed values in order and fails when asked for more. */
export function scriptedRandom(values: readonly number[]): RandomSource {
  let next = 0;
  return () => {
    if (next >= values.length) throw new Error('scripted random values used up');
    return values[next++];
  };
}

/** The value u for which floor(u x size) is index: the middle of that index's stretch. */
export function pickIndex(index: number, size: number): number {
  return (index + 0.5) / size;
}

/** A value just below 1, which picks the last choice of any draw. */
export const LAST = 1 - 2 ** -53;
