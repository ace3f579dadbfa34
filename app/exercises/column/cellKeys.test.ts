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

// Cells as written, the selected one in brackets: "12[ ]45" is "12 45" with cell 2 selected.
function cells(picture: string): CellState {
  return { answer: picture.replace(/[[\]]/g, ''), selectedColumn: picture.indexOf('[') };
}

// Keys as typed: digits, and "<" for Backspace.
function type(rules: CellRules, start: CellState, keys: string): CellState {
  return [...keys].reduce(
    (state, key) => (key === '<' ? eraseBack(state, rules) : writeDigit(state, key, rules)),
    start,
  );
}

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
  const add344 = additionRules([3, 4, 4], 'rightToLeft');
  const addOnes = additionRules([1, 1, 1, 1], 'rightToLeft');
  const add443 = additionRules([4, 4, 3], 'leftToRight');
  const mulLtr = multiplicationRules(7, 'leftToRight');
  const mulRtl = multiplicationRules(7, 'rightToLeft');
  test.each<[string, CellRules, string, string, string]>([
    ['addition R→L fills the rightmost group, then jumps', add344, '       [ ]   ', '1234', '   [ ]   1234'],
    ['... then the middle group, then the first', add344, '       [ ]   ', '12345678', '[ ]  56781234'],
    ['... and stays in the first group', add344, '       [ ]   ', '12345678901', '[9]0156781234'],
    ['addition R→L, one-cell groups walk leftwards', addOnes, '   [ ]', '123', '[ ]321'],
    ['... and the first cell is written over', addOnes, '   [ ]', '12345', '[5]321'],
    ['addition L→R walks to the last cell', add443, '[ ]          ', '1234', '1234[ ]      '],
    ['... and stays on it', add443, '[ ]          ', '123456789012', '1234567890[2]'],
    ['a digit replaces the selected one', additionRules([3], 'leftToRight'), '5[1]7', '9', '59[7]'],
    ['multiplication L→R', mulLtr, '[ ]      ', '12345678', '123456[8]'],
    ['multiplication R→L', mulRtl, '      [ ]', '1234567', '[7]654321'],
    ['... writes on the first cell and stays there', mulRtl, '      [ ]', '12345679', '[9]654321'],
  ])('%s', (_, rules, start, keys, expected) => {
    expect(type(rules, cells(start), keys)).toEqual(cells(expected));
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
  test.each<[string, CellRules, string, string]>([
    ['addition L→R erases the digit of a later cell', addLtr, '12[3]45', '12[ ]45'],
    ['addition L→R from an empty cell erases and selects the left one', addLtr, '12[ ]45', '1[ ] 45'],
    ['addition L→R does nothing on the first cell', addLtr, '[1]2345', '[1]2345'],
    ['addition R→L erases the digit of a later cell', addRtl, '1234[5]', '1234[ ]'],
    ['addition R→L from an empty cell goes left', addRtl, '1234[ ]', '123[ ] '],
    ['addition R→L erases the first cell', addRtl, '[1]2345', '[ ]2345'],
    ['addition R→L on an empty first cell stays', addRtl, '[ ]2345', '[ ]2345'],
    ['multiplication L→R from an empty cell goes left', mulLtr, '12[ ]  ', '1[ ]   '],
    ['multiplication L→R does nothing on the first cell', mulLtr, '[1]2345', '[1]2345'],
    ['multiplication R→L erases the digit of an earlier cell', mulRtl, '1[2]345', '1[ ]345'],
    ['multiplication R→L from an empty cell goes right', mulRtl, '  [ ]45', '   [ ]5'],
    ['multiplication R→L does nothing on the last cell', mulRtl, '1234[5]', '1234[5]'],
  ])('%s', (_, rules, start, expected) => {
    expect(eraseBack(cells(start), rules)).toEqual(cells(expected));
  });

  test.each(cases)('%s: Backspace takes back what was typed', (_, rules, startCell) => {
    const typed = type(rules, { answer: ' '.repeat(5), selectedColumn: startCell }, '123');
    expect(type(rules, typed, '<<<<').answer).toBe(' '.repeat(5));
  });
});
