import Box from '@mui/material/Box';
import { useEffect, useMemo, useRef } from 'react';
import { SoundEffects } from '../sound/SoundEffects';
import { browserFrames, startFlashLoop } from './flashLoop';
import { fillingFont, fixedFont } from './flashFont';
import { flashText, NumberCanvas, type FontSizing } from './numberCanvas';

export interface NumberFlasherProps {
  numbers: readonly bigint[];
  /** Seconds each number's period lasts. */
  speed: number;
  /** Called once the last number's period has passed. */
  onFinish(): void;
  /**
   * The numbers as large as the surface lets the row's widest one be (for a projector); otherwise
   * 250 px. May change while the numbers are shown: the shown one is drawn again at the new size.
   */
  fill?: boolean;
}

/** The numbers one at a time on a canvas filling the content area, each with a beep. */
export function NumberFlasher({ numbers, speed, onFinish, fill = false }: NumberFlasherProps) {
  const canvasRef = useRef<HTMLCanvasElement>(null);
  const surfaceRef = useRef<NumberCanvas | null>(null);
  const latestOnFinish = useRef(onFinish);
  useEffect(() => {
    latestOnFinish.current = onFinish;
  });
  const sizing = useMemo<FontSizing>(() => {
    if (!fill) return fixedFont;
    const texts = numbers.map(flashText);
    return (surface, measure) => fillingFont(texts, surface, measure);
  }, [fill, numbers]);
  const latestSizing = useRef(sizing);

  useEffect(() => {
    const surface = new NumberCanvas(canvasRef.current!, latestSizing.current);
    surfaceRef.current = surface;
    surface.fitToBox();
    // A window resized or a screen entered changes the canvas's size, not the run.
    const resizing = new ResizeObserver(() => surface.fitToBox());
    resizing.observe(canvasRef.current!);
    // Leaving the step stops the frame loop; no frame of this run comes after.
    const stop = startFlashLoop({
      count: numbers.length,
      speed,
      clock: () => performance.now(),
      frames: browserFrames,
      show: (index) => {
        surface.draw(flashText(numbers[index]));
        SoundEffects.playBeepSound();
      },
      clear: () => surface.clear(),
      finish: () => latestOnFinish.current(),
    });
    return () => {
      stop();
      resizing.disconnect();
      surfaceRef.current = null;
    };
  }, [numbers, speed]);

  useEffect(() => {
    latestSizing.current = sizing;
    surfaceRef.current?.setSizing(sizing);
  }, [sizing]);

  // Sized by the room alone, never by its drawing buffer: a buffer of another shape (the screen's
  // size, just after leaving full screen) would otherwise stretch the page to its proportions.
  return (
    <Box
      component="canvas"
      ref={canvasRef}
      aria-label="flashed number"
      sx={{ flex: '1 1 0px', minHeight: 0, width: '100%', display: 'block' }}
    />
  );
}
