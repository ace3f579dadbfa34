// @vitest-environment node
import { ALL_DIGITS } from './allowedNumbers';
import { generateSubtraction } from './subtraction';
import { LAST, isAllowed, pickIndex, scriptedRandom, seededRandom, selection } from './testSupport';

const allNine = selection(ALL_DIGITS);
const twoNumbersOfTwoDigits = { numberCount: 2, minDigit: 2, maxDigit: 2, numbers: allNine };

describe('generateSubtraction', () => {
  // Draws: weight and rank of the number to subtract (10 + rank), then of the first number.
  test.each([
    ['98 leaves only 99', [0.5, pickIndex(88, 90), 0.5, LAST], [99n, -98n], 1n],
    ['99 needs three digits: the lowest', [0.5, LAST, 0.5, 0], [100n, -99n], 1n],
    ['99 needs three digits: the highest', [0.5, LAST, 0.5, LAST], [999n, -99n], 900n],
    ['10 with the highest first number', [0.5, 0, 0.5, LAST], [99n, -10n], 89n],
  ])('subtracting %s', (_, draws, problems, answer) => {
    expect(generateSubtraction(twoNumbersOfTwoDigits, scriptedRandom(draws))).toEqual({
      problems,
      correctAnswers: answer,
    });
  });

  test('an answer limit of 1 always gives the answer 1', () => {
    const random = seededRandom(20);
    const settings = { numberCount: 8, minDigit: 1, maxDigit: 4, answerLimit: 1, numbers: allNine };
    const answers = new Set(
      Array.from({ length: 300 }, () => generateSubtraction(settings, random).correctAnswers),
    );
    expect([...answers]).toEqual([1n]);
  });

  test('the first number exceeds the sum subtracted and has the digits of that sum plus 1', () => {
    const random = seededRandom(21);
    const faults: string[] = [];
    for (let run = 0; run < 1500; run += 1) {
      const digits = ALL_DIGITS.filter(() => random() < 0.3);
      if (digits.length === 0) continue;
      const minDigit = 1 + Math.floor(random() * 5);
      const maxDigit = minDigit + Math.floor(random() * (6 - minDigit));
      const numberCount = 2 + Math.floor(random() * 40);
      const answerLimit = random() < 0.5 ? null : 1 + Math.floor(random() ** 4 * 999999);
      const settings = { numberCount, minDigit, maxDigit, answerLimit, numbers: selection(digits) };
      const { problems, correctAnswers } = generateSubtraction(settings, random);
      const [first, ...rest] = problems;
      const subtracted = -rest.reduce((a, b) => a + b, 0n);
      const restAllowed = rest.every(
        (x) =>
          x < 0n &&
          isAllowed(-x, digits) &&
          String(-x).length >= minDigit &&
          String(-x).length <= maxDigit,
      );
      if (
        problems.length !== numberCount ||
        !restAllowed ||
        String(first).length !== String(subtracted + 1n).length ||
        correctAnswers !== first - subtracted ||
        correctAnswers < 1n ||
        (answerLimit !== null && correctAnswers > BigInt(answerLimit))
      ) {
        faults.push(`${JSON.stringify({ ...settings, numbers: digits })}: ${problems.join(' ')}`);
      }
    }
    expect(faults).toEqual([]);
  });
});
