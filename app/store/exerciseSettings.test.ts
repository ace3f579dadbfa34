import type { UnknownAction } from '@reduxjs/toolkit';
import { allDigitsSelected } from './digits';
import * as settings from './exerciseSettings';
import { rootReducer, type SlicesState } from './rootReducer';

const defaults = rootReducer(undefined, { type: 'start' });
const sliceNames = Object.keys(defaults) as (keyof SlicesState)[];
const noDigits = allDigitsSelected().map((entry) => ({ ...entry, selected: false }));
const digitsTwoAndFive = allDigitsSelected().map((entry) => ({ ...entry, selected: [2, 5].includes(entry.value) }));

type Row = [action: UnknownAction, slice: keyof SlicesState, field: string, value: unknown];

// Every settings action with a value unlike its default: each must land on its own record and
// field only. The two sets of "change/subtraction ..." actions go to different records.
const rows: Row[] = [
  [settings.changeFingerType('leftHand'), 'fingerSettings', 'type', 'leftHand'],
  [settings.changeFingerProblemCount(9), 'fingerSettings', 'problemCount', 9],
  [settings.changeFingerSpeed(240), 'fingerSettings', 'speed', 240],
  [settings.changeAdditionNumberCount(100), 'additionSettings', 'numberCount', 100],
  [settings.changeAdditionMinDigit(2), 'additionSettings', 'minDigit', 2],
  [settings.changeAdditionMaxDigit(4), 'additionSettings', 'maxDigit', 4],
  [settings.changeAdditionAnswerLimit(999999), 'additionSettings', 'answerLimit', 999999],
  [settings.changeAdditionNumbers(digitsTwoAndFive), 'additionSettings', 'numbers', digitsTwoAndFive],
  [settings.changeAdditionSpeed(0.1), 'additionSettings', 'speed', 0.1],
  [settings.changeSubtractionNumberCount(2), 'subtractionSettings', 'numberCount', 2],
  [settings.changeSubtractionMinDigit(3), 'subtractionSettings', 'minDigit', 3],
  [settings.changeSubtractionMaxDigit(3), 'subtractionSettings', 'maxDigit', 3],
  [settings.changeSubtractionAnswerLimit(50), 'subtractionSettings', 'answerLimit', 50],
  [settings.changeSubtractionNumbers(digitsTwoAndFive), 'subtractionSettings', 'numbers', digitsTwoAndFive],
  [settings.changeSubtractionSpeed(6), 'subtractionSettings', 'speed', 6],
  [settings.changeAdditionAndSubtractionNumberCount(2), 'additionAndSubtractionSettings', 'numberCount', 2],
  [settings.changeAdditionAndSubtractionMinDigit(3), 'additionAndSubtractionSettings', 'minDigit', 3],
  [settings.changeAdditionAndSubtractionMaxDigit(3), 'additionAndSubtractionSettings', 'maxDigit', 3],
  [settings.changeAdditionAndSubtractionAnswerLimit(50), 'additionAndSubtractionSettings', 'answerLimit', 50],
  [settings.changeAddNumbers(digitsTwoAndFive), 'additionAndSubtractionSettings', 'addNumbers', digitsTwoAndFive],
  [settings.changeSubNumbers(digitsTwoAndFive), 'additionAndSubtractionSettings', 'subNumbers', digitsTwoAndFive],
  [settings.changeAdditionAndSubtractionSpeed(6), 'additionAndSubtractionSettings', 'speed', 6],
  [settings.changeMultiplicationProblemCount(1), 'multiplicationSettings', 'problemCount', 1],
  [settings.changeMultiplicationMultiplierDigit(8), 'multiplicationSettings', 'multiplierDigit', 8],
  [settings.changeMultiplicationMultiplierDigit2(1), 'multiplicationSettings', 'multiplierDigit2', 1],
  [settings.changeMultiplicationSpeed(1.5), 'multiplicationSettings', 'speed', 1.5],
  [settings.changeMultiplicationNumbers(noDigits), 'multiplicationSettings', 'numbers', noDigits],
  [settings.changeMultiplicationDirection('leftToRight'), 'multiplicationSettings', 'direction', 'leftToRight'],
  [settings.changeDivisionDividerDigit(3), 'divisionSettings', 'dividerDigit', 3],
  [settings.changeDivisionDividerDigit2(1), 'divisionSettings', 'dividerDigit2', 1],
  [settings.changeDivisionProblemCount(10), 'divisionSettings', 'problemCount', 10],
  [settings.changeDivisionSpeed(30), 'divisionSettings', 'speed', 30],
  [settings.changeAddition10Direction('leftToRight'), 'addition10Settings', 'direction', 'leftToRight'],
  [settings.changeAddition10ProblemCount(1), 'addition10Settings', 'problemCount', 1],
  [settings.changeAddition10Column(1), 'addition10Settings', 'column', 1],
  [settings.changeAddition10Digits(1), 'addition10Settings', 'digits', 1],
  [settings.changeAddition10NumberCount(2), 'addition10Settings', 'numberCount', 2],
  [settings.changeAddition10Speed(1200), 'addition10Settings', 'speed', 1200],
  [settings.changeHumanCalendarProblemCount(120), 'humanCalendarSettings', 'problemCount', 120],
  [settings.changeHumanCalendarFormat('DD-MM-YYYY'), 'humanCalendarSettings', 'format', 'DD-MM-YYYY'],
  [settings.changeHumanCalendarSpeed(60), 'humanCalendarSettings', 'speed', 60],
];

describe('settings actions', () => {
  test('each action is a kind of its own', () => {
    const kinds = new Set(rows.map(([action]) => action.type));
    expect(kinds.size).toBe(rows.length);
  });

  const cases = rows.map(([action, slice, field, value]) => ({ type: action.type, action, slice, field, value }));
  test.each(cases)('$type sets $field', ({ action, slice, field, value }) => {
    const next = rootReducer(defaults, action);
    // Valid values throughout, so a validated record keeps `error` null.
    expect(next[slice]).toStrictEqual({ ...defaults[slice], [field]: value });
    for (const other of sliceNames.filter((name) => name !== slice)) {
      expect(next[other]).toBe(defaults[other]);
    }
  });
});

type Step = [UnknownAction, unknown];

// Sequences on one record: after each action, the record's `error`.
const sequences: { name: string; slice: keyof SlicesState; steps: Step[] }[] = [
  {
    name: 'addition: min above max is refused until max is raised',
    slice: 'additionSettings',
    steps: [
      [settings.changeAdditionMinDigit(3), null],
      [settings.changeAdditionMaxDigit(2), 'error.minMaxDigit'],
      [settings.changeAdditionMaxDigit(3), null],
    ],
  },
  {
    name: 'addition: a low limit is refused, fewer numbers clear it at once',
    slice: 'additionSettings',
    steps: [
      [settings.changeAdditionMinDigit(2), null],
      [settings.changeAdditionNumbers(allDigitsSelected().map((d) => ({ ...d, selected: [3, 7].includes(d.value) }))), null],
      [settings.changeAdditionAnswerLimit(120), 'error.answerLimit'],
      [settings.changeAdditionNumberCount(4), null],
    ],
  },
  {
    name: 'addition: a speed change leaves the error as it was',
    slice: 'additionSettings',
    steps: [
      [settings.changeAdditionNumbers(noDigits), 'error.numbers'],
      [settings.changeAdditionSpeed(2), 'error.numbers'],
      [settings.changeAdditionNumbers(allDigitsSelected()), null],
    ],
  },
  {
    name: 'subtraction: digits cleared and restored',
    slice: 'subtractionSettings',
    steps: [
      [settings.changeSubtractionNumbers(noDigits), 'error.numbers'],
      [settings.changeSubtractionSpeed(0.5), 'error.numbers'],
      [settings.changeSubtractionNumbers(digitsTwoAndFive), null],
    ],
  },
  {
    name: 'mixed: no digits to subtract',
    slice: 'additionAndSubtractionSettings',
    steps: [
      [settings.changeSubNumbers(noDigits), 'error.numbers'],
      [settings.changeAdditionAndSubtractionSpeed(0.5), 'error.numbers'],
      [settings.changeSubNumbers(digitsTwoAndFive), null],
      [settings.changeAdditionAndSubtractionMinDigit(5), null],
      [settings.changeAdditionAndSubtractionMaxDigit(4), 'error.minMaxDigit'],
    ],
  },
  {
    name: 'division: divisor longer than dividend',
    slice: 'divisionSettings',
    steps: [
      [settings.changeDivisionDividerDigit(2), null],
      [settings.changeDivisionDividerDigit2(3), 'error.dividerDigit'],
      [settings.changeDivisionSpeed(10), 'error.dividerDigit'],
      [settings.changeDivisionDividerDigit(3), null],
    ],
  },
];

describe('the error of a validated record', () => {
  test.each(sequences)('$name', ({ slice, steps }) => {
    let state = defaults;
    for (const [action, error] of steps) {
      state = rootReducer(state, action);
      expect(state[slice]).toHaveProperty('error', error);
    }
  });
});
