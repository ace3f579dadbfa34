import { allDigitsSelected } from './digits';
import {
  validateAddition,
  validateAdditionAndSubtraction,
  validateDivision,
  validateMultiplication,
  validateSubtraction,
} from './settingsValidators';
import type { DigitSelection } from './types';

function only(...values: number[]): DigitSelection {
  return allDigitsSelected().map((entry) => ({ ...entry, selected: values.includes(entry.value) }));
}

const none = only();
const flash = { numberCount: 5, minDigit: 1, maxDigit: 5, answerLimit: null, numbers: allDigitsSelected() };

describe('validateAddition', () => {
  test.each([
    { name: 'the defaults', record: flash, error: null },
    { name: 'no digit selected', record: { ...flash, numbers: none }, error: 'error.numbers' },
    { name: 'min above max', record: { ...flash, minDigit: 3, maxDigit: 2 }, error: 'error.minMaxDigit' },
    { name: 'min equal to max', record: { ...flash, minDigit: 3, maxDigit: 3 }, error: null },
    {
      name: 'no digit and min above max: the first rule wins',
      record: { ...flash, numbers: none, minDigit: 3, maxDigit: 2, answerLimit: 1 },
      error: 'error.numbers',
    },
    {
      name: 'min above max and a limit too low: the earlier rule wins',
      record: { ...flash, minDigit: 3, maxDigit: 2, answerLimit: 1 },
      error: 'error.minMaxDigit',
    },
    // Smallest answer: 30 x 4 + 1 = 121.
    {
      name: 'a limit below the smallest answer',
      record: { ...flash, minDigit: 2, numbers: only(3, 7), answerLimit: 120 },
      error: 'error.answerLimit',
    },
    {
      name: 'a limit equal to the smallest answer',
      record: { ...flash, minDigit: 2, numbers: only(3, 7), answerLimit: 121 },
      error: null,
    },
    {
      name: 'one number fewer: 30 x 3 + 1 = 91',
      record: { ...flash, numberCount: 4, minDigit: 2, numbers: only(3, 7), answerLimit: 120 },
      error: null,
    },
    {
      name: 'the smallest selected digit sets the smallest number: 100 x 1 + 1',
      record: { ...flash, numberCount: 2, minDigit: 3, numbers: only(1, 9), answerLimit: 101 },
      error: null,
    },
    {
      name: 'the largest chain against the largest limit',
      record: { ...flash, numberCount: 100, minDigit: 5, maxDigit: 5, numbers: only(9), answerLimit: 999999 },
      error: 'error.answerLimit',
    },
    {
      name: 'a worksheet row without a limit field',
      record: { numberCount: 100, minDigit: 5, maxDigit: 5, numbers: only(9) },
      error: null,
    },
  ])('$name: $error', ({ record, error }) => {
    expect(validateAddition(record)).toBe(error);
  });
});

describe('the other validators', () => {
  const lowLimit = { ...flash, answerLimit: 1 };
  const mixed = { minDigit: 1, maxDigit: 5, addNumbers: allDigitsSelected(), subNumbers: allDigitsSelected() };

  test.each([
    { name: 'subtraction, no digit', error: 'error.numbers', run: () => validateSubtraction({ ...flash, numbers: none }) },
    {
      name: 'subtraction, min above max',
      error: 'error.minMaxDigit',
      run: () => validateSubtraction({ ...flash, minDigit: 5, maxDigit: 4 }),
    },
    {
      name: 'subtraction has no answer-limit rule',
      error: null,
      run: () => validateSubtraction(lowLimit),
    },
    { name: 'mixed, the defaults', error: null, run: () => validateAdditionAndSubtraction(mixed) },
    {
      name: 'mixed, no digit to subtract',
      error: 'error.numbers',
      run: () => validateAdditionAndSubtraction({ ...mixed, subNumbers: none }),
    },
    {
      name: 'mixed, no digit to add',
      error: 'error.numbers',
      run: () => validateAdditionAndSubtraction({ ...mixed, addNumbers: none }),
    },
    {
      name: 'mixed, min above max',
      error: 'error.minMaxDigit',
      run: () => validateAdditionAndSubtraction({ ...mixed, minDigit: 2, maxDigit: 1 }),
    },
    { name: 'multiplication, no digit', error: 'error.numbers', run: () => validateMultiplication({ numbers: none }) },
    { name: 'multiplication, one digit', error: null, run: () => validateMultiplication({ numbers: only(9) }) },
    {
      name: 'division, dividend shorter than divisor',
      error: 'error.dividerDigit',
      run: () => validateDivision({ dividerDigit: 2, dividerDigit2: 3 }),
    },
    {
      name: 'division, equal digit counts',
      error: null,
      run: () => validateDivision({ dividerDigit: 3, dividerDigit2: 3 }),
    },
    {
      name: 'division, the defaults',
      error: null,
      run: () => validateDivision({ dividerDigit: 4, dividerDigit2: 2 }),
    },
  ])('$name: $error', ({ run, error }) => {
    expect(run()).toBe(error);
  });
});
