import { FlashSchedule } from './flashSchedule';

/** Where display frames come from: the browser's frame callback, or a fake in tests. */
export interface FrameSource {
  /** Calls back on the next display frame with that frame's time on the monotonic clock. */
  request(callback: (frameTime: number) => void): number;
  cancel(handle: number): void;
}

export const browserFrames: FrameSource = {
  request: (callback) => requestAnimationFrame(callback),
  cancel: (handle) => cancelAnimationFrame(handle),
};

export interface FlashLoopOptions {
  /** How many numbers there are. */
  count: number;
  /** Seconds each number's period lasts. */
  speed: number;
  /** The monotonic clock (ms) that frame times are given on; read once, at the start. */
  clock(): number;
  frames: FrameSource;
  show(index: number): void;
  clear(): void;
  finish(): void;
}

/**
 * Runs the flash schedule on display frames: the first number at once, then one decision per
 * frame. Each frame is judged by its own time from the frame callback, so a callback that runs a
 * little late never moves a number to another frame. Returns the stop function, which cancels
 * the pending frame request.
 */
export function startFlashLoop({ count, speed, clock, frames, show, clear, finish }: FlashLoopOptions): () => void {
  const schedule = new FlashSchedule(count, speed, clock());
  let pending: number | null = null;

  const onFrame = (frameTime: number) => {
    pending = null;
    const outcome = schedule.next(frameTime);
    if (outcome.kind === 'finish') {
      finish();
      return;
    }
    if (outcome.kind === 'draw') show(outcome.index);
    else if (outcome.kind === 'clear') clear();
    pending = frames.request(onFrame);
  };

  schedule.first();
  show(0);
  pending = frames.request(onFrame);

  return () => {
    if (pending !== null) frames.cancel(pending);
    pending = null;
  };
}
