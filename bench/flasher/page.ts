// The bench page's script: the product's flash schedule, frame loop and canvas drawing, run with a
// frame source and clock that record every display frame. Nothing of the product is changed.
import { generateAddition } from '../../app/exercises/generators';
import { startFlashLoop, type FrameSource } from '../../app/exercises/run/flashLoop';
import { flashText, NumberCanvas } from '../../app/exercises/run/numberCanvas';

const ALL_DIGITS = [1, 2, 3, 4, 5, 6, 7, 8, 9].map((value) => ({ value, selected: true }));

export interface FlashTrace {
  speed: number;
  count: number;
  /** Clock reading when the loop started (the first number is drawn then). */
  start: number;
  /** The time of every display frame, as the frame callback gives it. */
  frames: number[];
  /** Per drawn number: its index, the 1-based display frame it was drawn on (0: at the start), and how long drawing took. */
  draws: { index: number; frame: number; drawMs: number }[];
}

async function runFlash(speed: number, count: number): Promise<FlashTrace> {
  await document.fonts.load('400 250px Rubik');
  const { problems } = generateAddition({ numberCount: count, minDigit: 1, maxDigit: 5, numbers: ALL_DIGITS });
  const surface = new NumberCanvas(document.querySelector('canvas')!);
  surface.fitToBox();

  const trace: FlashTrace = { speed, count, start: 0, frames: [], draws: [] };
  const frames: FrameSource = {
    request: (callback) =>
      requestAnimationFrame((frameTime) => {
        trace.frames.push(frameTime);
        callback(frameTime);
      }),
    cancel: (handle) => cancelAnimationFrame(handle),
  };
  const clock = () => {
    trace.start = performance.now();
    return trace.start;
  };

  return new Promise((resolve) => {
    startFlashLoop({
      count,
      speed,
      clock,
      frames,
      show: (index) => {
        const before = performance.now();
        surface.draw(flashText(problems[index]));
        trace.draws.push({ index, frame: trace.frames.length, drawMs: performance.now() - before });
      },
      clear: () => surface.clear(),
      finish: () => resolve(trace),
    });
  });
}

(window as unknown as { runFlash: typeof runFlash }).runFlash = runFlash;
