// Test support: a seeded random source for statistics, a scripted one for exact cases, and checks.
import type { DigitSelection, DigitSet, RandomSource } from './types';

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

/** Whether x is built from the digit set: first digit from it, the others 0 or from it. */
export function isAllowed(x: bigint | number, digits: DigitSet): boolean {
  const text = String(x);
  return (
    digits.includes(Number(text[0])) &&
    [...text.slice(1)].every((d) => d === '0' || digits.includes(Number(d)))
  );
}

/** How often each value occurs, as a share of all values. */
export function shares<T>(values: readonly T[]): Map<T, number> {
  const counts = new Map<T, number>();
  for (const value of values) counts.set(value, (counts.get(value) ?? 0) + 1);
  return new Map([...counts].map(([key, count]) => [key, count / values.length]));
}

/** The nine digit toggles with the given digits selected. */
export function selection(digits: DigitSet): DigitSelection {
  return [1, 2, 3, 4, 5, 6, 7, 8, 9].map((value) => ({ value, selected: digits.includes(value) }));
}
