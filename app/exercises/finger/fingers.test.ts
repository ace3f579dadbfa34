import {
  FINGER_POSITIONS,
  fingerWorth,
  isFingerLit,
  pressFinger,
  type FingerPosition,
  type HandSide,
} from './fingers';

const SIDES: HandSide[] = ['left', 'right'];

function litFingers(value: number): string[] {
  return SIDES.flatMap((side) =>
    FINGER_POSITIONS.filter((position) => isFingerLit(value, side, position)).map(
      (position) => `${side} ${position}`,
    ),
  );
}

/** Every value reachable from 0 by pressing the fingers of the given hands. */
function reachable(sides: HandSide[]): number[] {
  const seen = new Set([0]);
  const queue = [0];
  while (queue.length > 0) {
    const value = queue.shift() as number;
    for (const side of sides) {
      for (const position of FINGER_POSITIONS) {
        const next = pressFinger(value, side, position);
        if (!seen.has(next)) {
          seen.add(next);
          queue.push(next);
        }
      }
    }
  }
  return [...seen].sort((a, b) => a - b);
}

const range = (from: number, to: number, step = 1) =>
  Array.from({ length: Math.floor((to - from) / step) + 1 }, (_, i) => from + i * step);

describe('lit fingers', () => {
  test.each([
    [0, []],
    [7, ['right 3', 'right 4', 'right 5']],
    [5, ['right 5']],
    [4, ['right 1', 'right 2', 'right 3', 'right 4']],
    [10, ['left 4']],
    [45, ['left 1', 'left 2', 'left 3', 'left 4', 'right 5']],
    [50, ['left 5']],
    [63, ['left 4', 'left 5', 'right 2', 'right 3', 'right 4']],
    [
      99,
      ['left 1', 'left 2', 'left 3', 'left 4', 'left 5', 'right 1', 'right 2', 'right 3', 'right 4', 'right 5'],
    ],
  ])('%i lights %j', (value, expected) => {
    expect(litFingers(value)).toEqual(expected);
  });

  // Each lit finger other than the thumb counts one of its hand's unit, whatever its worth.
  test('the lit fingers read as the value, for every value 0 to 99', () => {
    for (const value of range(0, 99)) {
      const read = SIDES.map((side) => {
        const unit = side === 'left' ? 10 : 1;
        const thumb = isFingerLit(value, side, 5) ? fingerWorth(side, 5) : 0;
        const fingers = FINGER_POSITIONS.filter((p) => p !== 5 && isFingerLit(value, side, p)).length;
        return thumb + fingers * unit;
      }).reduce((sum, part) => sum + part, 0);
      expect(read, `value ${value}`).toBe(value);
    }
  });
});

describe('pressing a finger', () => {
  type Press = [HandSide, FingerPosition];
  test.each<[string, Press[], number[]]>([
    [
      'right index, little, little again, thumb',
      [['right', 4], ['right', 1], ['right', 1], ['right', 5]],
      [1, 4, 3, 8],
    ],
    ['right thumb on and off', [['right', 5], ['right', 5]], [5, 0]],
    ['right middle, then the lit index below it', [['right', 3], ['right', 4]], [2, 0]],
    ['right thumb keeps its five when a finger is pressed', [['right', 5], ['right', 2], ['right', 2]], [5, 8, 7]],
    [
      'left index, little, little again, thumb, thumb',
      [['left', 4], ['left', 1], ['left', 1], ['left', 5], ['left', 5]],
      [10, 40, 30, 80, 30],
    ],
    ['left thumb keeps its fifty when a finger is pressed', [['left', 5], ['left', 3], ['left', 2]], [50, 70, 80]],
    [
      'each hand leaves the other one alone',
      [['right', 2], ['left', 3], ['right', 5], ['left', 3], ['left', 5], ['right', 2]],
      [3, 23, 28, 18, 68, 67],
    ],
  ])('from 0: %s', (_, presses, expected) => {
    const values: number[] = [];
    presses.reduce((value, [side, position]) => {
      const next = pressFinger(value, side, position);
      values.push(next);
      return next;
    }, 0);
    expect(values).toEqual(expected);
  });

  test.each<[HandSide, FingerPosition, number, number]>([
    ['right', 5, 63, 68],
    ['right', 5, 68, 63],
    ['right', 3, 63, 61],
    ['right', 2, 68, 67],
    ['right', 1, 68, 69],
    ['right', 1, 99, 98],
    ['left', 4, 63, 53],
    ['left', 1, 63, 93],
    ['left', 5, 99, 49],
    ['left', 1, 99, 89],
  ])('%s %i on %i gives %i', (side, position, value, expected) => {
    expect(pressFinger(value, side, position)).toBe(expected);
  });

  test.each<[string, HandSide[], number[]]>([
    ['left hand only', ['left'], range(0, 90, 10)],
    ['right hand only', ['right'], range(0, 9)],
    ['both hands', ['left', 'right'], range(0, 99)],
  ])('%s reaches exactly its values from 0', (_, sides, expected) => {
    expect(reachable(sides)).toEqual(expected);
  });
});
