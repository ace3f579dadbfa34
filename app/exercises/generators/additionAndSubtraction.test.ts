// @vitest-environment node
import {
  generateAdditionAndSubtraction,
  keepRunningTotalsNonNegative,
} from './additionAndSubtraction';
import { ALL_DIGITS } from './allowedNumbers';
import { LAST, isAllowed, pickIndex, scriptedRandom, seededRandom, selection } from './testSupport';

const runningTotals = (values: readonly bigint[]) => {
  let total = 0n;
  return values.map((value) => (total += value));
};

describe('keepRunningTotalsNonNegative', () => {
  test.each([
    [[5n, -3n, -4n, 6n], [5n, -3n, 6n, -4n]],
    [[3n, -5n, 2n, 4n], [3n, 4n, 2n, -5n]],
    // The first of two equal largest values moves.
    [[2n, -3n, 4n, 4n], [2n, 4n, -3n, 4n]],
    // A value moved back can make a later total negative; that one is lifted in turn.
    [[1n, -2n, 3n, -3n, 2n], [1n, 3n, -2n, 2n, -3n]],
    // A total of exactly 0 is left alone.
    [[5n, -2n, -3n, 1n], [5n, -2n, -3n, 1n]],
  ])('%s becomes %s', (values, expected) => {
    expect(keepRunningTotalsNonNegative(values)).toEqual(expected);
  });
});

describe('generateAdditionAndSubtraction', () => {
  const oneDigitPair = {
    numberCount: 2,
    minDigit: 1,
    maxDigit: 1,
    addNumbers: selection(ALL_DIGITS),
    subNumbers: selection(ALL_DIGITS),
  };

  // The second number always subtracts, without a coin toss: its weight and rank (5), then the
  // first number's weight (one digit 6..9 against two digits 10..15) and rank.
  test.each([
    [[0.5, pickIndex(4, 9), 0, LAST], [9n, -5n], 4n],
    [[0.5, pickIndex(4, 9), LAST, LAST], [15n, -5n], 10n],
    [[0.5, pickIndex(4, 9), LAST, 0], [10n, -5n], 5n],
  ])('draws %j give %s', (draws, problems, answer) => {
    expect(generateAdditionAndSubtraction(oneDigitPair, scriptedRandom(draws))).toEqual({
      problems,
      correctAnswers: answer,
    });
  });

  test('running totals never go below zero and the answer stays within its bound', () => {
    const random = seededRandom(30);
    const faults: string[] = [];
    for (let run = 0; run < 800; run += 1) {
      const addDigits = ALL_DIGITS.filter(() => random() < 0.3);
      const subDigits = ALL_DIGITS.filter(() => random() < 0.3);
      if (addDigits.length === 0 || subDigits.length === 0) continue;
      const minDigit = 1 + Math.floor(random() * 5);
      const maxDigit = minDigit + Math.floor(random() * (6 - minDigit));
      const numberCount = 2 + Math.floor(random() * 40);
      const answerLimit = random() < 0.5 ? null : 1 + Math.floor(random() ** 4 * 999999);
      const settings = {
        numberCount,
        minDigit,
        maxDigit,
        answerLimit,
        addNumbers: selection(addDigits),
        subNumbers: selection(subDigits),
      };
      const { problems, correctAnswers } = generateAdditionAndSubtraction(settings, random);
      const bound = 10n ** BigInt(maxDigit);
      const answerBound =
        answerLimit !== null && BigInt(answerLimit) < bound ? BigInt(answerLimit) : bound;
      const fitsDigits = (x: bigint) =>
        String(x).length >= minDigit && String(x).length <= maxDigit;
      const allowed = (x: bigint) =>
        x < 0n ? fitsDigits(-x) && isAllowed(-x, subDigits) : fitsDigits(x) && isAllowed(x, addDigits);
      const restAllowed = problems.slice(1).every(allowed);
      const totals = runningTotals(problems);
      if (
        problems.length !== numberCount ||
        !restAllowed ||
        totals.some((total) => total < 0n) ||
        totals[totals.length - 1] !== correctAnswers ||
        correctAnswers < 1n ||
        correctAnswers > answerBound
      ) {
        const shown = { ...settings, addNumbers: addDigits, subNumbers: subDigits };
        faults.push(`${JSON.stringify(shown)}: ${problems.join(' ')}`);
      }
    }
    expect(faults).toEqual([]);
  });

  test('one-digit numbers give answers from 1 to 10', () => {
    const random = seededRandom(31);
    const settings = { ...oneDigitPair, numberCount: 10 };
    const answers = new Set(
      Array.from(
        { length: 1000 },
        () => generateAdditionAndSubtraction(settings, random).correctAnswers,
      ),
    );
    expect([...answers].sort((a, b) => Number(a - b))).toEqual(
      Array.from({ length: 10 }, (_, i) => BigInt(i + 1)),
    );
  });
});
