// @vitest-environment node
import {
  answerCellCount,
  blankAnswer,
  firstAdditionCell,
  firstMultiplicationCell,
  groupOf,
  highlightSizes,
  markBands,
  type AnswerDirection,
} from './columnLayout';

describe('answer cells', () => {
  test.each([
    [7n, 1],
    [1234567n, 7],
    [10000000000n, 11],
    [99999999990n, 11],
    [9999999800000001n, 16],
  ])('%s has %i cells, blank at first', (answer, cells) => {
    expect(answerCellCount(answer)).toBe(cells);
    expect(blankAnswer(answerCellCount(answer))).toBe(' '.repeat(cells));
  });
});

describe('highlightSizes', () => {
  test.each<[number, number, AnswerDirection, number[]]>([
    [11, 4, 'rightToLeft', [3, 4, 4]],
    [11, 4, 'leftToRight', [4, 4, 3]],
    [8, 4, 'rightToLeft', [4, 4]],
    [8, 4, 'leftToRight', [4, 4]],
    [10, 3, 'rightToLeft', [1, 3, 3, 3]],
    [10, 3, 'leftToRight', [3, 3, 3, 1]],
    [3, 4, 'rightToLeft', [3]],
    [2, 3, 'leftToRight', [2]],
    [5, 1, 'rightToLeft', [1, 1, 1, 1, 1]],
  ])('%i cells in groups of %i, %s: %j', (cells, column, direction, sizes) => {
    expect(highlightSizes(cells, column, direction)).toEqual(sizes);
  });
});

describe('groupOf', () => {
  test.each([
    [[3, 4, 4], [0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2]],
    [[4, 4, 3], [0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2]],
    [[1, 1, 1], [0, 1, 2]],
    [[2], [0, 0]],
  ])('groups %j hold cells in groups %j', (sizes, groups) => {
    expect(groups.map((_, cell) => groupOf(sizes, cell))).toEqual(groups);
  });
});

describe('first selected cell', () => {
  test.each<[number[], AnswerDirection, number]>([
    [[3, 4, 4], 'rightToLeft', 7],
    [[4, 4, 3], 'leftToRight', 0],
    [[1, 1, 1, 1], 'rightToLeft', 3],
    [[3], 'rightToLeft', 0],
  ])('addition with groups %j, %s: cell %i', (sizes, direction, cell) => {
    expect(firstAdditionCell(sizes, direction)).toBe(cell);
  });

  test.each<[number, AnswerDirection, number]>([
    [7, 'leftToRight', 0],
    [7, 'rightToLeft', 6],
    [1, 'rightToLeft', 0],
  ])('multiplication with %i cells, %s: cell %i', (cells, direction, cell) => {
    expect(firstMultiplicationCell(cells, direction)).toBe(cell);
  });
});

describe('markBands', () => {
  const marks = (pattern: string) => [...pattern].map((c) => c === 'x');
  test.each([
    ['....', []],
    ['x...', [{ start: 0, length: 1 }]],
    ['x.x.', [{ start: 0, length: 1 }, { start: 2, length: 1 }]],
    ['xx.xxx', [{ start: 0, length: 2 }, { start: 3, length: 3 }]],
    ['.xxxx', [{ start: 1, length: 4 }]],
    ['xxxxxxxx', [{ start: 0, length: 8 }]],
  ])('marks %s join into %j', (pattern, bands) => {
    expect(markBands(marks(pattern))).toEqual(bands);
  });
});
