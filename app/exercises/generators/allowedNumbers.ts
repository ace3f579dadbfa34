// Allowed numbers: n digits, the first from the digit set D, every other 0 or from D. In
// ascending order they form a mixed-radix system (first digit radix |D|, the others |D| + 1), so
// a number's position among them is computed directly, without listing them.
import type { DigitSelection, DigitSet } from './types';

export const ALL_DIGITS: DigitSet = [1, 2, 3, 4, 5, 6, 7, 8, 9];

/** The selected values of a digit selection, ascending. */
export function selectedDigits(selection: DigitSelection): DigitSet {
  return selection
    .filter((entry) => entry.selected)
    .map((entry) => entry.value)
    .sort((a, b) => a - b);
}

export function digitCount(x: bigint): number {
  return (x < 0n ? -x : x).toString().length;
}

/** The smallest digit of D followed by n - 1 zeros. */
export function smallestNumber(n: number, digits: DigitSet): bigint {
  return BigInt(digits[0]) * 10n ** BigInt(n - 1);
}

/** The largest digit of D written n times. */
export function largestNumber(n: number, digits: DigitSet): bigint {
  return BigInt(String(digits[digits.length - 1]).repeat(n));
}

/** How many allowed numbers have n digits: |D| x (|D| + 1)^(n - 1). */
export function allowedCount(n: number, digits: DigitSet): bigint {
  return BigInt(digits.length) * BigInt(digits.length + 1) ** BigInt(n - 1);
}

/** How many allowed n-digit numbers are not greater than x (x has n digits). */
export function rank(n: number, x: bigint, digits: DigitSet): bigint {
  const radix = BigInt(digits.length + 1);
  const laterDigits = [0, ...digits];
  const xDigits = x.toString();
  let weight = radix ** BigInt(n - 1);
  let total = 0n;
  for (let position = 0; position < n; position += 1) {
    const candidates = position === 0 ? digits : laterDigits;
    const digit = Number(xDigits[position]);
    const index = candidates.indexOf(digit);
    if (index < 0) {
      const smaller = candidates.filter((candidate) => candidate < digit).length;
      return total + BigInt(smaller) * weight;
    }
    total += position === n - 1 ? BigInt(index + 1) : BigInt(index) * weight;
    weight /= radix;
  }
  return total;
}

/** The allowed n-digit number with the 0-based rank k. */
export function numberFromRank(n: number, k: bigint, digits: DigitSet): bigint {
  const radix = BigInt(digits.length + 1);
  const laterDigits = [0, ...digits];
  let weight = radix ** BigInt(n - 1);
  let rest = k;
  let text = '';
  for (let position = 0; position < n; position += 1) {
    const index = rest / weight;
    rest -= index * weight;
    text += String((position === 0 ? digits : laterDigits)[Number(index)]);
    weight /= radix;
  }
  return BigInt(text);
}
