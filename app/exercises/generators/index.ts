export * from './types';
export { randomInt } from './random';
export {
  ALL_DIGITS,
  allowedCount,
  digitCount,
  largestNumber,
  numberFromRank,
  rank,
  selectedDigits,
  smallestNumber,
} from './allowedNumbers';
export { digitCountStretches, drawDigitwise, drawNumber } from './drawNumber';
export type { DigitCountStretch } from './drawNumber';
export { generateAddition } from './addition';
export { generateSubtraction } from './subtraction';
export {
  generateAdditionAndSubtraction,
  keepRunningTotalsNonNegative,
} from './additionAndSubtraction';
export { generateMultiplication } from './multiplication';
export { generateDivision } from './division';
export { generateFinger } from './finger';
export { generateAddition10 } from './addition10';
export { generateHumanCalendar } from './humanCalendar';
export { daysInMonth, isLeapYear, isoWeekday } from './gregorian';
