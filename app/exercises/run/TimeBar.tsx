import Box from '@mui/material/Box';
import { keyframes } from '@mui/material/styles';
import { useEffect, useRef } from 'react';

const fill = keyframes`
  from { width: 0; }
  to { width: 100%; }
`;

export interface TimeBarProps {
  seconds: number;
  onTimeOut(): void;
  width?: number;
}

/**
 * A bar in the primary colour whose white inner bar fills in `seconds`, then `onTimeOut` runs.
 * Mount it again (a new key) to start afresh; unmounting cancels the time-out.
 */
export function TimeBar({ seconds, onTimeOut, width = 50 }: TimeBarProps) {
  const latestOnTimeOut = useRef(onTimeOut);
  useEffect(() => {
    latestOnTimeOut.current = onTimeOut;
  });
  useEffect(() => {
    const timer = setTimeout(() => latestOnTimeOut.current(), seconds * 1000);
    return () => clearTimeout(timer);
  }, [seconds]);

  return (
    <Box
      role="progressbar"
      aria-valuemin={0}
      aria-valuemax={seconds}
      sx={{ width, height: 10, p: '2px', boxSizing: 'border-box', borderRadius: '5px', bgcolor: 'primary.main' }}
    >
      <Box
        sx={{
          height: '100%',
          borderRadius: '3px',
          bgcolor: '#fff',
          animation: `${fill} ${seconds}s linear both`,
        }}
      />
    </Box>
  );
}
