import Box from '@mui/material/Box';
import Stack from '@mui/material/Stack';
import { TimeBar } from './TimeBar';

export interface ProgressTrackProps {
  problemCount: number;
  /** 0-based index of the current problem. */
  counter: number;
  /** Seconds per problem; 0 means no limit and no time bar. */
  speed: number;
  onAutoAnswer(): void;
}

/** One mark per problem; with a limit the current one is a time bar that restarts per problem. */
export function ProgressTrack({ problemCount, counter, speed, onAutoAnswer }: ProgressTrackProps) {
  return (
    <Stack direction="row" alignItems="center" spacing={1} data-testid="progress-track">
      {Array.from({ length: problemCount }, (_, index) =>
        index === counter && speed !== 0 ? (
          <TimeBar key={`bar-${counter}`} seconds={speed} onTimeOut={onAutoAnswer} />
        ) : (
          <Box
            key={index}
            data-done={index <= counter}
            sx={{
              width: 10,
              height: 10,
              borderRadius: '50%',
              bgcolor: index <= counter ? 'primary.main' : 'grey.300',
            }}
          />
        ),
      )}
    </Stack>
  );
}
