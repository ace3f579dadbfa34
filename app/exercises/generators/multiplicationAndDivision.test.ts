// @vitest-environment node
import { ALL_DIGITS } from './allowedNumbers';
import { generateDivision } from './division';
import { generateMultiplication } from './multiplication';
import { LAST, isAllowed, seededRandom, selection, shares } from './testSupport';

describe('generateMultiplication', () => {
  test.each([
    [LAST, 99999999n, 9999999800000001n],
    [0, 10000000n, 100000000000000n],
  ])('eight-digit factors drawn with u = %d give the exact product', (u, factor, product) => {
    const settings = {
      problemCount: 2,
      multiplierDigit: 8,
      multiplierDigit2: 8,
      numbers: selection(ALL_DIGITS),
    };
    expect(generateMultiplication(settings, () => u)).toEqual({
      problems: [
        { number1: factor, number2: factor },
        { number1: factor, number2: factor },
      ],
      correctAnswers: [product, product],
    });
  });

  test('factors have their digit counts and use only the selected digits', () => {
    const random = seededRandom(40);
    const digits = [2, 7];
    const settings = { problemCount: 500, multiplierDigit: 6, multiplierDigit2: 3 };
    const { problems } = generateMultiplication(
      { ...settings, numbers: selection(digits) },
      random,
    );
    const wrong = (x: bigint, length: number) =>
      !isAllowed(x, digits) || String(x).length !== length;
    const faults = problems.filter(({ number1, number2 }) => wrong(number1, 6) || wrong(number2, 3));
    expect(faults).toEqual([]);
  });
});

describe('generateDivision', () => {
  test('one-digit dividend and divisor give six divisions, each quotient at least 2', () => {
    const random = seededRandom(41);
    const { problems, correctAnswers } = generateDivision(
      { problemCount: 9000, dividerDigit: 1, dividerDigit2: 1 },
      random,
    );
    const pairShares = shares(problems.map(({ number1, number2 }) => `${number1}/${number2}`));
    // The divisor is even over 2, 3 and 4; the dividend even over that divisor's multiples.
    const expected: Record<string, number> = {
      '4/2': 1 / 9,
      '6/2': 1 / 9,
      '8/2': 1 / 9,
      '6/3': 1 / 6,
      '9/3': 1 / 6,
      '8/4': 1 / 3,
    };
    expect([...pairShares.keys()].sort()).toEqual(Object.keys(expected).sort());
    for (const [pair, share] of pairShares) {
      expect(Math.abs(share - expected[pair])).toBeLessThan(0.015);
    }
    expect(correctAnswers).toEqual(problems.map(({ number1, number2 }) => number1 / number2));
  });

  test.each([
    [1, 1, 0, 4n, 2n],
    [4, 1, 0, 1000n, 2n],
    [4, 1, LAST, 9996n, 4n],
    [4, 4, 0, 2000n, 1000n],
    [4, 4, LAST, 9998n, 4999n],
    [3, 2, LAST, 980n, 49n],
  ])('%i-digit by %i-digit with u = %d: %s / %s', (...row) => {
    const [dividerDigit, dividerDigit2, u, dividend, divisor] = row;
    const settings = { problemCount: 1, dividerDigit, dividerDigit2 };
    const { problems } = generateDivision(settings, () => u);
    expect(problems).toEqual([{ number1: dividend, number2: divisor }]);
  });

  test('every digit setting divides exactly within its digit counts', () => {
    const random = seededRandom(42);
    const faults: string[] = [];
    for (let dividerDigit = 1; dividerDigit <= 4; dividerDigit += 1) {
      for (let dividerDigit2 = 1; dividerDigit2 <= dividerDigit; dividerDigit2 += 1) {
        const { problems, correctAnswers } = generateDivision(
          { problemCount: 300, dividerDigit, dividerDigit2 },
          random,
        );
        problems.forEach(({ number1, number2 }, i) => {
          if (
            String(number1).length !== dividerDigit ||
            String(number2).length !== dividerDigit2 ||
            number2 < 2n ||
            number2 * 2n > 10n ** BigInt(dividerDigit2) - 1n ||
            number1 % number2 !== 0n ||
            correctAnswers[i] !== number1 / number2 ||
            correctAnswers[i] < 2n
          ) {
            faults.push(`${number1} / ${number2} = ${correctAnswers[i]}`);
          }
        });
      }
    }
    expect(faults).toEqual([]);
  });
});
