import Box from '@mui/material/Box';
import { useEffect, useRef } from 'react';
import { SoundEffects } from '../sound/SoundEffects';
import { browserFrames, startFlashLoop } from './flashLoop';
import { flashText, NumberCanvas } from './numberCanvas';

export interface NumberFlasherProps {
  numbers: readonly bigint[];
  /** Seconds each number's period lasts. */
  speed: number;
  /** Called once the last number's period has passed. */
  onFinish(): void;
}

/** The numbers one at a time on a canvas filling the content area, each with a beep. */
export function NumberFlasher({ numbers, speed, onFinish }: NumberFlasherProps) {
  const canvasRef = useRef<HTMLCanvasElement>(null);
  const latestOnFinish = useRef(onFinish);
  useEffect(() => {
    latestOnFinish.current = onFinish;
  });

  useEffect(() => {
    const surface = new NumberCanvas(canvasRef.current!);
    surface.fitToBox();
    // Leaving the step stops the frame loop; no frame of this run comes after.
    return startFlashLoop({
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
  }, [numbers, speed]);

  return <Box component="canvas" ref={canvasRef} aria-label="flashed number" sx={{ flex: 1, width: '100%', display: 'block' }} />;
}
