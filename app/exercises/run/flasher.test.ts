import { startFlashLoop, type FrameSource } from './flashLoop';
import { blankFromFrame, FRAME_MS } from './flashSchedule';
import { fillingFont } from './flashFont';
import { flashText, NumberCanvas } from './numberCanvas';

/** A display whose frames come only when the test says, at the time it gives. */
function fakeDisplay() {
  let now = 0;
  let nextHandle = 1;
  const pending = new Map<number, (frameTime: number) => void>();
  const frames: FrameSource = {
    request(callback) {
      pending.set(nextHandle, callback);
      return nextHandle++;
    },
    cancel: (handle) => pending.delete(handle),
  };
  return {
    frames,
    clock: () => now,
    pendingCount: () => pending.size,
    /** A frame that began at `time`; its callback may run later, at `clockReading`. */
    frameAt(time: number, clockReading = time) {
      now = clockReading;
      const callbacks = [...pending.values()];
      pending.clear();
      callbacks.forEach((callback) => callback(time));
    },
  };
}

/** Starts a loop at clock 0 and runs frames at the given times; logs "frame: event" per event. */
function trace(count: number, speed: number, frameTimes: number[]) {
  const display = fakeDisplay();
  const events: string[] = [];
  let frame = 0;
  const stop = startFlashLoop({
    count,
    speed,
    clock: display.clock,
    frames: display.frames,
    show: (index) => events.push(`${frame}: show ${index}`),
    clear: () => events.push(`${frame}: clear`),
    finish: () => events.push(`${frame}: finish`),
  });
  for (const time of frameTimes) {
    frame += 1;
    display.frameAt(time);
  }
  return { events, display, stop };
}

/** Display frames at 60 a second, the first 5 ms after the start (a start falls between frames). */
const sixtyHz = (frames: number) => Array.from({ length: frames }, (_, index) => 5 + index * FRAME_MS);

describe('the flash schedule on a 60 Hz display', () => {
  test('at 0.1 s: the first number at once, each later one on the second frame of its period, two blank frames between', () => {
    const { events } = trace(3, 0.1, sixtyHz(25));
    expect(events).toEqual([
      '0: show 0',
      '5: clear', '6: clear', '7: clear',
      '8: show 1',
      '12: clear', '13: clear',
      '14: show 2',
      '18: clear',
      '19: finish',
    ]);
  });

  test('at 1 s: each number on frame 60k + 2, three blank frames before the next', () => {
    const { events } = trace(3, 1, sixtyHz(200));
    expect(events).toEqual([
      '0: show 0',
      '58: clear', '59: clear', '60: clear', '61: clear',
      '62: show 1',
      '119: clear', '120: clear', '121: clear',
      '122: show 2',
      '179: clear', '180: clear',
      '181: finish',
    ]);
  });

  test.each([
    [0.1, 5],
    [1, 58],
    [6, 359],
  ])('at %d s the surface is blank from frame %d of a period', (speed, frame) => {
    expect(blankFromFrame(speed * 1000)).toBe(frame);
  });

  test('numbers whose periods pass without a frame are never drawn; the schedule stays on the start time', () => {
    const { events } = trace(5, 0.1, [5, 21, 350, 367, 410, 420, 505]);
    expect(events).toEqual([
      '0: show 0',
      '3: clear',
      '4: show 3',
      '5: clear',
      '6: show 4',
      '7: finish',
    ]);
  });

  test('a frame belongs to the period its frame time falls in, however late its callback runs', () => {
    const display = fakeDisplay();
    const shown: string[] = [];
    startFlashLoop({
      count: 3,
      speed: 0.1,
      clock: display.clock,
      frames: display.frames,
      show: (index) => shown.push(`number ${index} at ${display.clock()}`),
      clear: () => undefined,
      finish: () => undefined,
    });
    // The frame that began at 99 runs its callback at 104: still the first number's period.
    for (const time of [20, 40, 60, 80, 99, 116, 133]) display.frameAt(time, time === 99 ? 104 : time);
    expect(shown).toEqual(['number 0 at 0', 'number 1 at 133']);
  });

  test('finishes on the first frame after the last period, and asks for no frame after it', () => {
    const { events, display } = trace(2, 0.1, [5, 150, 199.9]);
    expect(events.at(-1)).not.toContain('finish');
    expect(display.pendingCount()).toBe(1);
    display.frameAt(200);
    expect(events.at(-1)).toMatch(/: finish$/);
    expect(display.pendingCount()).toBe(0);
  });

  test('stopping cancels the pending frame request', () => {
    const { events, display, stop } = trace(5, 0.1, [5, 21]);
    stop();
    expect(display.pendingCount()).toBe(0);
    display.frameAt(500);
    expect(events).toEqual(['0: show 0']);
  });
});

/** A 2d context that logs what is drawn; every character is 0.4 em wide (100 px at 250 px) with ink 0.7 em high. */
function fakeCanvas(width: number, height: number) {
  const log: string[] = [];
  const context = {
    font: '',
    fillStyle: '',
    setTransform: () => undefined,
    clearRect: () => log.push('clear'),
    measureText(text: string) {
      const em = Number(/(\d+)px/.exec(this.font)![1]);
      return { width: text.length * 0.4 * em, actualBoundingBoxAscent: 0.7 * em, actualBoundingBoxDescent: 0 };
    },
    fillText: (text: string, x: number, y: number) => log.push(`${text} at ${x},${y}`),
  };
  const canvas = { clientWidth: width, clientHeight: height, width: 0, height: 0, getContext: () => context };
  return { canvas: canvas as unknown as HTMLCanvasElement, context, log };
}

describe('NumberCanvas', () => {
  test('centres the text on its measured width, baseline at (height + 250) / 2, in Rubik 250 px', () => {
    const { canvas, context, log } = fakeCanvas(1000, 650);
    const surface = new NumberCanvas(canvas);
    surface.fitToBox();
    surface.draw('123');
    expect(context.font).toBe('400 250px Rubik');
    expect(log).toEqual(['clear', '123 at 350,450']);
  });

  test('two equal numbers in a row are separated by a cleared surface; a blank surface is left alone', () => {
    const { canvas, log } = fakeCanvas(1000, 650);
    const surface = new NumberCanvas(canvas);
    surface.fitToBox();
    const { events } = trace(2, 0.1, sixtyHz(15));
    for (const event of events) {
      if (event.endsWith('show 0') || event.endsWith('show 1')) surface.draw(flashText(7n));
      else if (event.endsWith('clear')) surface.clear();
    }
    expect(log).toEqual(['clear', '7 at 450,450', 'clear', 'clear', '7 at 450,450', 'clear']);
  });

  test('a changed size fits the buffer again and redraws the shown number; an unchanged one or a blank surface draws nothing', () => {
    const { canvas, log } = fakeCanvas(1000, 650);
    const surface = new NumberCanvas(canvas);
    surface.fitToBox();
    surface.draw('123');
    surface.fitToBox();
    expect(log).toEqual(['clear', '123 at 350,450']);

    Object.assign(canvas, { clientWidth: 1600, clientHeight: 900 });
    surface.fitToBox();
    expect([canvas.width, canvas.height]).toEqual([1600, 900]);
    expect(log.slice(2)).toEqual(['clear', '123 at 650,575']);

    surface.clear();
    Object.assign(canvas, { clientWidth: 1000, clientHeight: 650 });
    surface.fitToBox();
    expect(log.slice(4)).toEqual(['clear']);
  });

  test('another sizing sets the face it gives, measured at 100 px, and redraws the shown number with it', () => {
    const { canvas, context, log } = fakeCanvas(1000, 650);
    const surface = new NumberCanvas(canvas);
    surface.fitToBox();
    surface.draw('-45');
    const row = ['-45', '7'];
    surface.setSizing((size, measure) => fillingFont(row, size, measure));
    // 0.4 em a character, 0.7 em of ink: three characters fill 90 % of 1000 px at 750 px, and
    // the ink 80 % of 650 px at 742 px; the ink's middle at the surface's.
    expect(context.font).toBe('400 742px Rubik');
    expect(log.slice(2)).toEqual(['clear', `-45 at ${(1000 - 3 * 0.4 * 742) / 2},${325 + 0.35 * 742}`]);
  });

  test.each([
    [5n, '5'],
    [-305n, '-305'],
    [9_999_999_999_999_999n, '9999999999999999'],
  ])('%s is written %s', (value, text) => {
    expect(flashText(value)).toBe(text);
  });
});
