import type { Digit, DigitSelection } from './types';

const DIGITS: Digit[] = [1, 2, 3, 4, 5, 6, 7, 8, 9];

/** A fresh selection with all nine digits selected, the default of every digit field. */
export function allDigitsSelected(): DigitSelection {
  return DIGITS.map((value) => ({ value, selected: true }));
}
