import Box from '@mui/material/Box';
import { keyframes } from '@mui/material/styles';
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { BackButton, HeaderBar, PageLayout } from '../../frame';
import { SoundEffects } from '../sound/SoundEffects';

export const COUNTDOWN_COLOURS: Record<number, string> = {
  3: '#FF066F',
  2: '#F39D16',
  1: '#09B5A4',
};

const COUNT_MS = 1000;

const shrink = keyframes`
  from { transform: scale(2); }
  to { transform: scale(1); }
`;

export interface CountdownProps {
  onFinish(): void;
  /** Put at the header's far end, across from the way back. */
  headerEnd?: ReactNode;
}

/** 3, 2, 1, a second each with its tone, then `onFinish`. Leaving it cancels the pending tick. */
export function Countdown({ onFinish, headerEnd }: CountdownProps) {
  const [count, setCount] = useState(3);
  const latestOnFinish = useRef(onFinish);
  useEffect(() => {
    latestOnFinish.current = onFinish;
  });

  useEffect(() => {
    SoundEffects.playCountdownSound();
    const timer = setTimeout(() => {
      if (count === 1) latestOnFinish.current();
      else setCount(count - 1);
    }, COUNT_MS);
    return () => clearTimeout(timer);
  }, [count]);

  const digitStyle = {
    position: 'absolute',
    inset: 0,
    display: 'flex',
    alignItems: 'center',
    justifyContent: 'center',
    fontSize: 150,
    fontWeight: 500,
    lineHeight: 1,
    color: '#fff',
  } as const;

  return (
    <PageLayout
      backgroundColor="#fff"
      header={
        <HeaderBar>
          <BackButton />
          {headerEnd}
        </HeaderBar>
      }
    >
      <Box sx={{ flex: 1, display: 'flex', alignItems: 'center', justifyContent: 'center' }}>
        <Box
          role="timer"
          aria-live="polite"
          data-count={count}
          sx={{
            position: 'relative',
            width: 200,
            height: 200,
            borderRadius: '40px',
            bgcolor: COUNTDOWN_COLOURS[count],
            boxShadow: `0 8px 0 rgba(0, 0, 0, 0.12)`,
            transition: 'background-color 150ms',
          }}
        >
          <Box
            key={count}
            aria-hidden
            sx={{ ...digitStyle, opacity: 0.2, animation: `${shrink} 1.1s linear both` }}
          >
            {count}
          </Box>
          <Box sx={digitStyle}>{count}</Box>
        </Box>
      </Box>
    </PageLayout>
  );
}
