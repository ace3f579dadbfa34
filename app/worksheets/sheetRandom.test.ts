import { sheetCodeFromNumber } from './sheetCode';
import { sheetRandom, Xoshiro128StarStar } from './sheetRandom';

test('xoshiro128** gives the reference output from the state 1, 2, 3, 4', () => {
  const generator = new Xoshiro128StarStar([1, 2, 3, 4]);
  const outputs = Array.from({ length: 10 }, () => generator.next());
  expect(outputs).toEqual([
    11520, 0, 5927040, 70819200, 2031721883, 1637235492, 1287239034, 3734860849, 3729100597, 4258142804,
  ]);
});

test('a jump is 2⁶⁴ steps: the step, a linear map of the 128 state bits, squared 64 times', () => {
  // The state as one 128-bit number, word k in bits 32k to 32k + 31.
  const toBits = (words: readonly number[]) => words.reduce((bits, word, k) => bits | (BigInt(word >>> 0) << BigInt(32 * k)), 0n);
  const stateOf = (generator: Xoshiro128StarStar) => {
    const probe = generator.copy() as unknown as { state: Uint32Array };
    return toBits([...probe.state]);
  };
  const wordsOf = (bits: bigint) => [0, 1, 2, 3].map((k) => Number((bits >> BigInt(32 * k)) & 0xffffffffn));
  // A map as the images of the 128 unit states; applying it adds up the images of the bits set.
  type LinearMap = bigint[];
  const apply = (map: LinearMap, bits: bigint) =>
    map.reduce((sum, image, bit) => ((bits >> BigInt(bit)) & 1n ? sum ^ image : sum), 0n);
  const step: LinearMap = Array.from({ length: 128 }, (_, bit) => {
    const generator = new Xoshiro128StarStar(wordsOf(1n << BigInt(bit)));
    generator.next();
    return stateOf(generator);
  });
  let power = step;
  for (let squaring = 0; squaring < 64; squaring += 1) power = power.map((image) => apply(power, image));

  const start = [0x12345678, 0x9abcdef0, 0x0fedcba9, 0x87654321];
  const jumped = new Xoshiro128StarStar(start);
  jumped.jump();
  expect(stateOf(jumped)).toBe(apply(power, toBits(start)));
});

describe('the random source of a sheet', () => {
  const draws = (random: () => number, count = 50) => Array.from({ length: count }, random);

  test('the same code gives the same draws, row by row, whichever row is asked for first', () => {
    const code = sheetCodeFromNumber(0x1abcde);
    const inOrder = sheetRandom(code);
    const rows = [0, 1, 2].map((row) => draws(inOrder(row)));
    const backwards = sheetRandom(code);
    expect([2, 1, 0].map((row) => draws(backwards(row))).reverse()).toEqual(rows);
    // Asked for again, a row starts again from its beginning.
    expect(draws(inOrder(1))).toEqual(rows[1]);
  });

  test('rows of one code, and the same row of two codes, draw differently', () => {
    const first = sheetRandom(sheetCodeFromNumber(1));
    const second = sheetRandom(sheetCodeFromNumber(2));
    const streams = [draws(first(0)), draws(first(1)), draws(second(0))];
    expect(new Set(streams.flat()).size).toBe(150);
  });

  test('draws lie in [0, 1) with more bits than one 32-bit output holds', () => {
    const values = draws(sheetRandom(sheetCodeFromNumber(9))(0), 2000);
    expect(values.every((value) => value >= 0 && value < 1)).toBe(true);
    expect(values.some((value) => !Number.isInteger(value * 2 ** 32))).toBe(true);
    expect(values.every((value) => Number.isInteger(value * 2 ** 53))).toBe(true);
    // Spread over the whole interval: each tenth holds its share, give or take.
    const tenths = Array.from({ length: 10 }, (_, tenth) => values.filter((value) => Math.floor(value * 10) === tenth).length);
    for (const count of tenths) expect(count).toBeGreaterThan(140);
  });
});
