// @vitest-environment node
import { generateAddition } from './addition';
import { ALL_DIGITS, smallestNumber } from './allowedNumbers';
import { isAllowed, seededRandom, selection, shares } from './testSupport';

const allNine = selection(ALL_DIGITS);

describe('generateAddition', () => {
  test.each([
    // Each bound leaves exactly the room the numbers still to come need.
    [5, 1, 1, 5, ALL_DIGITS, [1n, 1n, 1n, 1n, 1n]],
    [5, 1, 5, 5, ALL_DIGITS, [1n, 1n, 1n, 1n, 1n]],
    // 30 x 3 + 1 = 91: the three numbers must be 30 and the first falls back to 1.
    [4, 2, 3, 91, [3, 7], [1n, 30n, 30n, 30n]],
    [3, 2, 2, 121, [6], [1n, 60n, 60n]],
  ])('%i numbers of %i to %i digits, limit %i, digits %j', (...row) => {
    const [numberCount, minDigit, maxDigit, answerLimit, digits, problems] = row;
    const settings = { numberCount, minDigit, maxDigit, answerLimit, numbers: selection(digits) };
    const random = seededRandom(10);
    for (let run = 0; run < 50; run += 1) {
      expect(generateAddition(settings, random)).toEqual({
        problems,
        correctAnswers: BigInt(answerLimit),
      });
    }
  });

  test('numbers after the first come in equal shares of one to five digits', () => {
    const random = seededRandom(11);
    const settings = { numberCount: 100, minDigit: 1, maxDigit: 5, numbers: allNine };
    const rest = Array.from({ length: 250 }, () =>
      generateAddition(settings, random).problems.slice(1),
    ).flat();
    const countShares = shares(rest.map((x) => String(x).length));
    expect([...countShares.keys()].sort()).toEqual([1, 2, 3, 4, 5]);
    for (const share of countShares.values()) expect(Math.abs(share - 0.2)).toBeLessThan(0.01);
  });

  test('the numbers after the first use only the selected digits; the first may use any', () => {
    const random = seededRandom(12);
    const settings = { numberCount: 6, minDigit: 2, maxDigit: 3, numbers: selection([5]) };
    const firsts: bigint[] = [];
    for (let run = 0; run < 500; run += 1) {
      const [first, ...rest] = generateAddition(settings, random).problems;
      expect(rest.every((x) => isAllowed(x, [5]) && x >= 50n && x <= 555n)).toBe(true);
      expect(first >= 10n && first <= 999n).toBe(true);
      firsts.push(first);
    }
    expect(firsts.some((x) => !isAllowed(x, [5]))).toBe(true);
  });

  test('never exceeds an answer limit that the settings allow', () => {
    const random = seededRandom(13);
    const faults: string[] = [];
    for (let run = 0; run < 1500; run += 1) {
      const digits = ALL_DIGITS.filter(() => random() < 0.3);
      if (digits.length === 0) continue;
      const minDigit = 1 + Math.floor(random() * 5);
      const maxDigit = minDigit + Math.floor(random() * (6 - minDigit));
      const numberCount = 2 + Math.floor(random() * 30);
      const least = Number(smallestNumber(minDigit, digits)) * (numberCount - 1) + 1;
      const answerLimit = least + Math.floor(random() ** 3 * (999999 - least));
      if (answerLimit > 999999) continue;
      const settings = { numberCount, minDigit, maxDigit, answerLimit, numbers: selection(digits) };
      const { problems, correctAnswers } = generateAddition(settings, random);
      const [first, ...rest] = problems;
      const restAllowed = rest.every(
        (x) => isAllowed(x, digits) && String(x).length >= minDigit && String(x).length <= maxDigit,
      );
      if (
        problems.length !== numberCount ||
        problems.reduce((a, b) => a + b, 0n) !== correctAnswers ||
        correctAnswers > BigInt(answerLimit) ||
        first < 1n ||
        !restAllowed
      ) {
        faults.push(`${JSON.stringify({ ...settings, numbers: digits })}: ${problems.join(' ')}`);
      }
    }
    expect(faults).toEqual([]);
  });
});
