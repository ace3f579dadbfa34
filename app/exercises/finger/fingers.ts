// Counting on the fingers: the right hand holds the units, the left hand the tens; each thumb is
// worth five of its hand's unit, every other finger one.

export type HandSide = 'left' | 'right';

/** A finger's place on its hand, counted from the outer edge: 1 little finger ... 5 thumb. */
export type FingerPosition = 1 | 2 | 3 | 4 | 5;

export const FINGER_POSITIONS: readonly FingerPosition[] = [1, 2, 3, 4, 5];

const THUMB: FingerPosition = 5;

/** Worth of each position, little finger first. */
export const FINGER_WORTH: Record<HandSide, readonly number[]> = {
  left: [40, 30, 20, 10, 50],
  right: [4, 3, 2, 1, 5],
};

export function fingerWorth(side: HandSide, position: FingerPosition): number {
  return FINGER_WORTH[side][position - 1];
}

/** The value split into its tens part (a multiple of ten) and its units. */
function splitValue(value: number): { tens: number; units: number } {
  const units = value % 10;
  return { tens: value - units, units };
}

/** What one hand counts, and the worth of its thumb. */
function handCount(value: number, side: HandSide): { count: number; thumb: number } {
  const { tens, units } = splitValue(value);
  return side === 'left' ? { count: tens, thumb: 50 } : { count: units, thumb: 5 };
}

export function isFingerLit(value: number, side: HandSide, position: FingerPosition): boolean {
  const { count, thumb } = handCount(value, side);
  if (position === THUMB) return count >= thumb;
  return count % thumb >= fingerWorth(side, position);
}

/**
 * The value after pressing a finger. A thumb toggles on its own; another finger raises its hand's
 * count of fingers to the pressed one, or, when it is already lit, lowers it to the finger below.
 */
export function pressFinger(value: number, side: HandSide, position: FingerPosition): number {
  const { tens, units } = splitValue(value);
  const { count, thumb } = handCount(value, side);
  const worth = fingerWorth(side, position);
  if (position === THUMB) return count >= thumb ? value - thumb : value + thumb;
  const thumbPart = count >= thumb ? thumb : 0;
  const step = side === 'left' ? 10 : 1;
  const fingers = isFingerLit(value, side, position) ? worth - step : worth;
  const otherHand = side === 'left' ? units : tens;
  return otherHand + thumbPart + fingers;
}
