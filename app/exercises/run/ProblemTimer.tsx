import { ProblemCounter } from './ProblemCounter';
import { ProgressTrack } from './ProgressTrack';

export interface ProblemTimerProps {
  counter: number;
  problemCount: number;
  /** Seconds allowed per problem; 0 means no limit. */
  speed: number;
  onTimeOut(): void;
}

/** The counter with a mark per problem; the time limit applies to each problem afresh. */
export function ProblemTimer({ counter, problemCount, speed, onTimeOut }: ProblemTimerProps) {
  return (
    <ProblemCounter counter={counter} problemCount={problemCount}>
      <ProgressTrack problemCount={problemCount} counter={counter} speed={speed} onAutoAnswer={onTimeOut} />
    </ProblemCounter>
  );
}
