// Rules that keep an exercise from starting with settings it cannot run. Each returns the
// translation key of the first failed rule, or null. They live beside the reducers, which store
// the result in the record's `error` on every change; the worksheet rows use the same rules.
import type { DigitSelection } from './types';

type ErrorKey = 'error.numbers' | 'error.minMaxDigit' | 'error.answerLimit' | 'error.dividerDigit';

interface FlashDigits {
  readonly minDigit: number;
  readonly maxDigit: number;
}

export interface AdditionRules extends FlashDigits {
  readonly numberCount: number;
  /** Absent or null: no limit. */
  readonly answerLimit?: number | null;
  readonly numbers: DigitSelection;
}

export interface SubtractionRules extends FlashDigits {
  readonly numbers: DigitSelection;
}

export interface AdditionAndSubtractionRules extends FlashDigits {
  readonly addNumbers: DigitSelection;
  readonly subNumbers: DigitSelection;
}

export interface MultiplicationRules {
  readonly numbers: DigitSelection;
}

export interface DivisionRules {
  readonly dividerDigit: number;
  readonly dividerDigit2: number;
}

function selected(selection: DigitSelection): number[] {
  return selection.filter((entry) => entry.selected).map((entry) => entry.value);
}

function minMaxError({ minDigit, maxDigit }: FlashDigits): ErrorKey | null {
  return minDigit > maxDigit ? 'error.minMaxDigit' : null;
}

/**
 * The smallest answer a chain can have: its first number at the least, every later one adding at
 * least one. The smallest allowed number is the smallest digit followed by minDigit - 1 zeros;
 * with at most five digits and a hundred numbers the product stays far inside exact doubles.
 */
function smallestAnswer(minDigit: number, digits: number[], numberCount: number): number {
  return Math.min(...digits) * 10 ** (minDigit - 1) * (numberCount - 1) + 1;
}

export function validateAddition(record: AdditionRules): ErrorKey | null {
  const digits = selected(record.numbers);
  if (digits.length === 0) return 'error.numbers';
  const minMax = minMaxError(record);
  if (minMax) return minMax;
  const limit = record.answerLimit;
  if (limit != null && smallestAnswer(record.minDigit, digits, record.numberCount) > limit) {
    return 'error.answerLimit';
  }
  return null;
}

export function validateSubtraction(record: SubtractionRules): ErrorKey | null {
  if (selected(record.numbers).length === 0) return 'error.numbers';
  return minMaxError(record);
}

export function validateAdditionAndSubtraction(record: AdditionAndSubtractionRules): ErrorKey | null {
  if (selected(record.subNumbers).length === 0 || selected(record.addNumbers).length === 0) {
    return 'error.numbers';
  }
  return minMaxError(record);
}

/** Not stored in the record: a multiplication run is refused at its start like the others. */
export function validateMultiplication(record: MultiplicationRules): ErrorKey | null {
  return selected(record.numbers).length === 0 ? 'error.numbers' : null;
}

export function validateDivision(record: DivisionRules): ErrorKey | null {
  return record.dividerDigit < record.dividerDigit2 ? 'error.dividerDigit' : null;
}
