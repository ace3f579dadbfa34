// @vitest-environment node
import {
  ALL_DIGITS,
  allowedCount,
  largestNumber,
  numberFromRank,
  rank,
  selectedDigits,
  smallestNumber,
} from './allowedNumbers';
import { isAllowed } from './testSupport';


describe('smallest and largest allowed numbers', () => {
  test.each([
    [3, [2, 5, 7], 200n, 777n],
    [2, [5], 50n, 55n],
    [1, [4, 6], 4n, 6n],
    [4, ALL_DIGITS, 1000n, 9999n],
    [5, [1], 10000n, 11111n],
    [5, [9], 90000n, 99999n],
  ])('%i digits from %j: %s to %s', (n, digits, smallest, largest) => {
    expect(smallestNumber(n, digits)).toBe(smallest);
    expect(largestNumber(n, digits)).toBe(largest);
  });
});

describe('rank', () => {
  test.each([
    [2, 50n, [5], 1n],
    [2, 54n, [5], 1n],
    [2, 55n, [5], 2n],
    [2, 99n, [5], 2n],
    [2, 10n, [5], 0n],
    [3, 250n, [2, 5, 7], 9n],
    [3, 777n, [2, 5, 7], 48n],
    [4, 1000n, ALL_DIGITS, 1n],
    [4, 5000n, ALL_DIGITS, 4001n],
    [4, 9999n, ALL_DIGITS, 9000n],
    [8, 99999999n, ALL_DIGITS, 90000000n],
  ])('rank(%i, %s, %j) = %s', (n, x, digits, expected) => {
    expect(rank(n, x, digits)).toBe(expected);
  });

  // Every n-digit number against a count made by listing the allowed numbers.
  test.each([
    [[5], 4],
    [[2, 5, 7], 4],
    [[1, 9], 4],
    [[3], 1],
    [ALL_DIGITS, 3],
  ])('matches a listing for digits %j up to %i digits', (digits, maxCount) => {
    const faults: string[] = [];
    for (let n = 1; n <= maxCount; n += 1) {
      let allowedSoFar = 0n;
      for (let x = 10n ** BigInt(n - 1); x < 10n ** BigInt(n); x += 1n) {
        if (isAllowed(x, digits)) {
          if (numberFromRank(n, allowedSoFar, digits) !== x) faults.push(`numberFromRank ${x}`);
          allowedSoFar += 1n;
        }
        if (rank(n, x, digits) !== allowedSoFar) faults.push(`rank ${x}`);
      }
      if (allowedSoFar !== allowedCount(n, digits)) faults.push(`count of ${n} digits`);
    }
    expect(faults).toEqual([]);
  });
});

describe('number from rank', () => {
  test.each([
    [8, [2, 7]],
    [5, ALL_DIGITS],
    [6, [1, 4, 8, 9]],
  ])('round-trips with rank over %i digits from %j', (n, digits) => {
    const count = allowedCount(n, digits);
    const step = count / 997n + 1n;
    for (let k = 0n; k < count; k += step) {
      const x = numberFromRank(n, k, digits);
      expect(String(x)).toHaveLength(n);
      expect(rank(n, x, digits)).toBe(k + 1n);
    }
    expect(numberFromRank(n, 0n, digits)).toBe(smallestNumber(n, digits));
    expect(numberFromRank(n, count - 1n, digits)).toBe(largestNumber(n, digits));
  });
});

test('a digit selection gives its selected values in ascending order', () => {
  const selection = [9, 3, 5, 1].map((value) => ({ value, selected: value !== 5 }));
  expect(selectedDigits(selection)).toEqual([1, 3, 9]);
});
