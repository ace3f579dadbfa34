// @vitest-environment node
import {
  additionRules,
  eraseBack,
  multiplicationRules,
  readColumnKey,
  writeDigit,
  type CellRules,
  type CellState,
} from './cellKeys';

// Keys as typed: digits, and "<" for Backspace.
function type(rules: CellRules, start: CellState, keys: string): CellState {
  return [...keys].reduce(
    (state, key) => (key === '<' ? eraseBack(state, rules) : writeDigit(state, key, rules)),
    start,
  );
}

const blank = (cells: number, selectedColumn: number): CellState => ({
  answer: ' '.repeat(cells),
  selectedColumn,
});

describe('readColumnKey', () => {
  test.each([
    ['Enter', { kind: 'submit' }],
    ['Backspace', { kind: 'backspace' }],
    ['0', { kind: 'digit', digit: '0' }],
    ['9', { kind: 'digit', digit: '9' }],
    ['F5', null],
    ['a', null],
    ['ArrowLeft', null],
    ['Delete', null],
    [' ', null],
    ['-', null],
    ['\u0663', null],
  ])('%j is %j', (key, expected) => {
    expect(readColumnKey(key)).toEqual(expected);
  });
});

describe('writing digits', () => {
  const groups344 = additionRules([3, 4, 4], 'rightToLeft');
  test.each<[string, CellRules, CellState, string, string, number]>([
    ['addition right to left fills the rightmost group, then jumps', groups344, blank(11, 7), '1234', '       1234', 3],
    ['... then the middle group, then the first', groups344, blank(11, 7), '12345678', '   56781234', 0],
    ['... and stays in the first group', groups344, blank(11, 7), '12345678901', '90156781234', 0],
    ['addition right to left, one-cell groups walk leftwards', additionRules([1, 1, 1, 1], 'rightToLeft'), blank(4, 3), '123', ' 321', 0],
    ['... and the first cell is written over', additionRules([1, 1, 1, 1], 'rightToLeft'), blank(4, 3), '12345', '5321', 0],
    ['addition left to right walks to the last cell', additionRules([4, 4, 3], 'leftToRight'), blank(11, 0), '1234', '1234       ', 4],
    ['... and stays on it', additionRules([4, 4, 3], 'leftToRight'), blank(11, 0), '123456789012', '12345678902', 10],
    ['a digit replaces the selected one', additionRules([3], 'leftToRight'), { answer: '517', selectedColumn: 1 }, '9', '597', 2],
    ['multiplication left to right', multiplicationRules(7, 'leftToRight'), blank(7, 0), '12345678', '1234568', 6],
    ['multiplication right to left', multiplicationRules(7, 'rightToLeft'), blank(7, 6), '1234567', '7654321', 0],
    ['... writes on the first cell and stays there', multiplicationRules(7, 'rightToLeft'), blank(7, 6), '12345679', '9654321', 0],
  ])('%s', (_, rules, start, keys, answer, selectedColumn) => {
    expect(type(rules, start, keys)).toEqual({ answer, selectedColumn });
  });
});

describe('Backspace', () => {
  // Each with the cell its writing starts at.
  const cases: [string, CellRules, number][] = [
    ['addition L→R', additionRules([4, 1], 'leftToRight'), 0],
    ['addition R→L', additionRules([1, 4], 'rightToLeft'), 1],
    ['multiplication L→R', multiplicationRules(5, 'leftToRight'), 0],
    ['multiplication R→L', multiplicationRules(5, 'rightToLeft'), 4],
  ];
  const [addLtr, addRtl, mulLtr, mulRtl] = cases.map(([, rules]) => rules);
  test.each<[string, CellRules, CellState, CellState]>([
    ['addition L→R erases the digit of a later cell', addLtr, { answer: '12345', selectedColumn: 2 }, { answer: '12 45', selectedColumn: 2 }],
    ['addition L→R from an empty cell erases and selects the left one', addLtr, { answer: '12 45', selectedColumn: 2 }, { answer: '1  45', selectedColumn: 1 }],
    ['addition L→R does nothing on the first cell', addLtr, { answer: '12345', selectedColumn: 0 }, { answer: '12345', selectedColumn: 0 }],
    ['addition R→L erases the digit of a later cell', addRtl, { answer: '12345', selectedColumn: 4 }, { answer: '1234 ', selectedColumn: 4 }],
    ['addition R→L from an empty cell goes left', addRtl, { answer: '1234 ', selectedColumn: 4 }, { answer: '123  ', selectedColumn: 3 }],
    ['addition R→L erases the first cell', addRtl, { answer: '12345', selectedColumn: 0 }, { answer: ' 2345', selectedColumn: 0 }],
    ['addition R→L on an empty first cell stays', addRtl, { answer: ' 2345', selectedColumn: 0 }, { answer: ' 2345', selectedColumn: 0 }],
    ['multiplication L→R from an empty cell goes left', mulLtr, { answer: '12   ', selectedColumn: 2 }, { answer: '1    ', selectedColumn: 1 }],
    ['multiplication L→R does nothing on the first cell', mulLtr, { answer: '12345', selectedColumn: 0 }, { answer: '12345', selectedColumn: 0 }],
    ['multiplication R→L erases the digit of an earlier cell', mulRtl, { answer: '12345', selectedColumn: 1 }, { answer: '1 345', selectedColumn: 1 }],
    ['multiplication R→L from an empty cell goes right', mulRtl, { answer: '   45', selectedColumn: 2 }, { answer: '    5', selectedColumn: 3 }],
    ['multiplication R→L does nothing on the last cell', mulRtl, { answer: '12345', selectedColumn: 4 }, { answer: '12345', selectedColumn: 4 }],
  ])('%s', (_, rules, start, expected) => {
    expect(eraseBack(start, rules)).toEqual(expected);
  });

  test.each(cases)('%s: Backspace takes back what was typed', (_, rules, startCell) => {
    const typed = type(rules, blank(5, startCell), '123');
    expect(type(rules, typed, '<<<<').answer).toBe(' '.repeat(5));
  });
});
