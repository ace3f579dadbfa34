/** The frame period the blank tail of each number is counted in: 60 frames a second. */
export const FRAME_MS = 1000 / 60;

export type FrameOutcome =
  | { kind: 'draw'; index: number }
  | { kind: 'clear' }
  | { kind: 'keep' }
  | { kind: 'finish' };

const KEEP: FrameOutcome = { kind: 'keep' };
const CLEAR: FrameOutcome = { kind: 'clear' };

/** Frames counted into a period from which the surface stays blank: 5 at 0.1 s, 58 at 1 s. */
export function blankFromFrame(periodMs: number): number {
  return Math.floor(periodMs / FRAME_MS) - 1;
}

/**
 * Which number shows on which display frame. Periods are anchored to the start time, so a late
 * frame never shifts later numbers; a number whose whole period passes without a frame is skipped.
 * Every number after the first is drawn on the second frame of its period, and the surface is
 * blank on the last frames of a period and the first of the next, which separates equal numbers.
 */
export class FlashSchedule {
  private readonly periodMs: number;
  private readonly blankFrom: number;
  private index = 0;
  private framesInPeriod = 0;
  private periodStart: number;

  constructor(
    private readonly count: number,
    speedSeconds: number,
    start: number,
  ) {
    this.periodMs = speedSeconds * 1000;
    this.blankFrom = blankFromFrame(this.periodMs);
    this.periodStart = start;
  }

  /** The frame run at the start: the first number. */
  first(): FrameOutcome {
    this.framesInPeriod = 1;
    return { kind: 'draw', index: 0 };
  }

  /** Every later display frame, with the clock reading taken in it. */
  next(now: number): FrameOutcome {
    let advanced = false;
    while (now - this.periodStart >= this.periodMs) {
      this.index += 1;
      this.periodStart += this.periodMs;
      this.framesInPeriod = 0;
      advanced = true;
      if (this.index >= this.count) return { kind: 'finish' };
    }
    let outcome = KEEP;
    if (advanced || this.framesInPeriod >= this.blankFrom) outcome = CLEAR;
    else if (this.index > 0 && this.framesInPeriod === 1) outcome = { kind: 'draw', index: this.index };
    this.framesInPeriod += 1;
    return outcome;
  }
}
