// @vitest-environment node
import { answerValue } from './answerValue';

describe('answerValue', () => {
  test.each([
    ['12', 12n],
    ['12 4', 12n],
    ['12abc', 12n],
    ['  34', 34n],
    ['   7', 7n],
    ['-7', -7n],
    ['+5', 5n],
    [' -0', 0n],
    ['007', 7n],
    ['1.5', 1n],
    ['9999999800000001', 9999999800000001n],
    ['99999999990', 99999999990n],
    ['', null],
    ['   ', null],
    ['abc', null],
    ['-', null],
    ['- 3', null],
    ['+-3', null],
    ['a12', null],
    ['\u0661\u0662', null],
  ])('%j reads %s', (text, value) => {
    expect(answerValue(text)).toBe(value);
  });
});
