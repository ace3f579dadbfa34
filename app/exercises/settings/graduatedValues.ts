// Graduates practise the full range: these values are forced when a panel opens in mode
// `graduated`, through the ordinary actions so the validators run as for any change.
import type { UnknownAction } from '@reduxjs/toolkit';
import {
  allDigitsSelected,
  changeAddNumbers,
  changeAddition10Digits,
  changeAddition10NumberCount,
  changeAdditionAndSubtractionAnswerLimit,
  changeAdditionAnswerLimit,
  changeAdditionNumbers,
  changeMultiplicationMultiplierDigit,
  changeMultiplicationMultiplierDigit2,
  changeMultiplicationNumbers,
  changeSubNumbers,
  changeSubtractionAnswerLimit,
  changeSubtractionNumbers,
  type ExerciseKey,
} from '../../store';

const FORCED: Partial<Record<ExerciseKey, () => UnknownAction[]>> = {
  addition: () => [changeAdditionAnswerLimit(null), changeAdditionNumbers(allDigitsSelected())],
  subtraction: () => [changeSubtractionAnswerLimit(null), changeSubtractionNumbers(allDigitsSelected())],
  additionAndSubtraction: () => [
    changeAdditionAndSubtractionAnswerLimit(null),
    changeAddNumbers(allDigitsSelected()),
    changeSubNumbers(allDigitsSelected()),
  ],
  multiplication: () => [
    changeMultiplicationNumbers(allDigitsSelected()),
    changeMultiplicationMultiplierDigit(8),
    changeMultiplicationMultiplierDigit2(8),
  ],
  addition10: () => [changeAddition10Digits(10), changeAddition10NumberCount(10)],
};

export function graduatedValues(exercise: ExerciseKey): UnknownAction[] {
  return FORCED[exercise]?.() ?? [];
}
