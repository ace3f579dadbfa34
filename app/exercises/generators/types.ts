// Problem sets hold every integer as a bigint: a product of two eight-digit factors has sixteen
// digits, more than a double holds exactly. Answers read from text are bigints too
// (exercises/run/answerValue), so an answer is right exactly when `value === correctAnswer`.

/**
 * A uniform number in [0, 1): Math.random in a child's practice, the sheet code's source on a
 * worksheet (worksheets/sheetRandom), a seeded one in tests. Only the generators' own entry points
 * fall back to Math.random; the helpers they draw with are always handed theirs.
 */
export type RandomSource = () => number;

/** The nine digit toggles of an exercise's settings, values 1 to 9 in ascending order. */
export type DigitSelection = readonly { readonly value: number; readonly selected: boolean }[];

/** Digits a number may be built from: ascending, each 1 to 9. */
export type DigitSet = readonly number[];

/** An answer limit is a positive whole number; none (null or absent) means no limit. */
export type AnswerLimit = number | null | undefined;

// The inputs below carry only the fields a generator reads, so a whole settings record (or a
// worksheet row) can be passed as it is.

export interface AdditionInput {
  readonly numberCount: number;
  readonly minDigit: number;
  readonly maxDigit: number;
  readonly answerLimit?: AnswerLimit;
  readonly numbers: DigitSelection;
}

export type SubtractionInput = AdditionInput;

export interface AdditionAndSubtractionInput {
  readonly numberCount: number;
  readonly minDigit: number;
  readonly maxDigit: number;
  readonly answerLimit?: AnswerLimit;
  readonly addNumbers: DigitSelection;
  readonly subNumbers: DigitSelection;
}

export interface MultiplicationInput {
  readonly problemCount: number;
  readonly multiplierDigit: number;
  readonly multiplierDigit2: number;
  readonly numbers: DigitSelection;
}

export interface DivisionInput {
  readonly problemCount: number;
  readonly dividerDigit: number;
  readonly dividerDigit2: number;
}

export type FingerType = 'leftHand' | 'twoHand' | 'rightHand';

export interface FingerInput {
  readonly problemCount: number;
  readonly type: FingerType;
}

export interface Addition10Input {
  readonly problemCount: number;
  readonly numberCount: number;
  readonly digits: number;
}

export interface HumanCalendarInput {
  readonly problemCount: number;
}

/** One flashed chain: the first number positive, numbers to subtract negative. */
export interface FlashProblemSet {
  readonly problems: bigint[];
  readonly correctAnswers: bigint;
}

/** Multiplicand and multiplier, or dividend and divisor. */
export interface NumberPair {
  readonly number1: bigint;
  readonly number2: bigint;
}

export interface PairProblemSet {
  readonly problems: NumberPair[];
  readonly correctAnswers: bigint[];
}

export interface Addition10ProblemSet {
  readonly problems: bigint[][];
  readonly correctAnswers: bigint[];
}

/** Dates as "YYYY-MM-DD"; answers are ISO weekdays, 1 Monday to 7 Sunday. */
export interface HumanCalendarProblemSet {
  readonly problems: string[];
  readonly correctAnswers: bigint[];
}
