// @vitest-environment node
import { ALL_DIGITS, allowedCount, numberFromRank, rank } from './allowedNumbers';
import { digitCountStretches, drawDigitwise, drawNumber } from './drawNumber';
import { randomInt } from './random';
import { LAST, isAllowed, scriptedRandom, seededRandom, shares } from './testSupport';



describe('randomInt', () => {
  test.each([
    [1n, 10n, 0, 1n],
    [1n, 10n, LAST, 10n],
    [0n, 1n, 0.49, 0n],
    [0n, 1n, 0.5, 1n],
    [7n, 7n, LAST, 7n],
    [10n ** 15n, 10n ** 15n + 9n, LAST, 10n ** 15n + 9n],
  ])('randomInt(%s, %s) with u = %d is %s', (min, max, u, expected) => {
    expect(randomInt(min, max, () => u)).toBe(expected);
  });
});

describe('digit count weights', () => {
  test.each([
    // 4,999 of 9,000 four-digit and 5,001 of 90,000 five-digit numbers.
    [5001n, 15000n, ALL_DIGITS, [[4, 5555n], [5, 556n]]],
    [1n, 99999n, ALL_DIGITS, [1, 2, 3, 4, 5].map((count) => [count, 10000n])],
    [10n, 99n, [5], [[2, 10000n]]],
    // 200 to 277: 16 of the 48 three-digit numbers from {2, 5, 7}, rounded up.
    [200n, 300n, [2, 5, 7], [[3, 3334n]]],
    // 20 to 77 is all two-digit numbers; 200 to 204 holds 200 and 202 of 48.
    [5n, 204n, [2, 5, 7], [[1, 6667n], [2, 10000n], [3, 417n]]],
    // No two-digit number from {5} lies below 50.
    [5n, 49n, [5], [[1, 10000n], [2, 0n]]],
  ])('drawNumber(%s, %s, %j)', (min, max, digits, expected) => {
    const weights = digitCountStretches(min, max, digits).map((s) => [s.digitCount, s.weight]);
    expect(weights).toEqual(expected);
  });
});

describe('drawNumber', () => {
  test('every digit count of a full range comes up in equal shares', () => {
    const random = seededRandom(1);
    const draws = Array.from({ length: 50000 }, () => drawNumber(1n, 99999n, ALL_DIGITS, random));
    const countShares = shares(draws.map((x) => String(x).length));
    expect([...countShares.keys()].sort()).toEqual([1, 2, 3, 4, 5]);
    for (const [, share] of countShares) expect(Math.abs(share - 0.2)).toBeLessThan(0.01);
    const oneDigit = shares(draws.filter((x) => x < 10n));
    expect(oneDigit.size).toBe(9);
    for (const share of oneDigit.values()) expect(Math.abs(share - 1 / 9)).toBeLessThan(0.015);
  });

  test('a partly covered digit count is chosen by the share it covers', () => {
    const random = seededRandom(2);
    const draws = Array.from({ length: 30000 }, () =>
      drawNumber(5001n, 15000n, ALL_DIGITS, random),
    );
    expect(draws.every((x) => x >= 5001n && x <= 15000n)).toBe(true);
    const fourDigitShare = draws.filter((x) => x < 10000n).length / draws.length;
    expect(Math.abs(fourDigitShare - 5555 / 6111)).toBeLessThan(0.01);
  });

  test('with only the digit 5, two-digit numbers are 50 and 55', () => {
    const random = seededRandom(3);
    const draws = Array.from({ length: 4000 }, () => drawNumber(50n, 55n, [5], random));
    const drawnShares = shares(draws);
    expect([...drawnShares.keys()].sort()).toEqual([50n, 55n]);
    expect(Math.abs(drawnShares.get(50n)! - 0.5)).toBeLessThan(0.03);
  });

  test('draws only allowed numbers inside any range that starts at an allowed number', () => {
    const random = seededRandom(4);
    for (let i = 0; i < 3000; i += 1) {
      const digits = ALL_DIGITS.filter(() => random() < 0.4);
      if (digits.length === 0) continue;
      const minCount = 1 + Math.floor(random() * 5);
      const minRank = randomInt(0n, allowedCount(minCount, digits) - 1n, random);
      const min = numberFromRank(minCount, minRank, digits);
      const max = min + randomInt(0n, 10n ** BigInt(1 + Math.floor(random() * 6)), random);
      const x = drawNumber(min, max, digits, random);
      expect(x >= min && x <= max, `${x} in ${min}..${max}`).toBe(true);
      expect(isAllowed(x, digits), `${x} from ${digits}`).toBe(true);
    }
  });

  test('the highest draws give the last allowed number in range', () => {
    expect(drawNumber(200n, 300n, [2, 5, 7], scriptedRandom([0.5, LAST]))).toBe(277n);
    expect(drawNumber(5001n, 15000n, ALL_DIGITS, scriptedRandom([LAST, LAST]))).toBe(15000n);
    expect(rank(5, 15000n, ALL_DIGITS)).toBe(5001n);
  });
});

describe('drawDigitwise', () => {
  test('draws the first digit from the set and the others from 0 and the set, evenly', () => {
    const random = seededRandom(5);
    const draws = Array.from({ length: 30000 }, () => String(drawDigitwise(3, [3, 8], random)));
    expect(draws.every((text) => text.length === 3)).toBe(true);
    const first = shares(draws.map((text) => text[0]));
    expect([...first.keys()].sort()).toEqual(['3', '8']);
    for (const share of first.values()) expect(Math.abs(share - 1 / 2)).toBeLessThan(0.01);
    for (const position of [1, 2]) {
      const other = shares(draws.map((text) => text[position]));
      expect([...other.keys()].sort()).toEqual(['0', '3', '8']);
      for (const share of other.values()) expect(Math.abs(share - 1 / 3)).toBeLessThan(0.01);
    }
  });
});
