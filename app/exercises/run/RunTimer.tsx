import { ProblemCounter } from './ProblemCounter';
import { TimeBar } from './TimeBar';

export interface RunTimerProps {
  counter: number;
  problemCount: number;
  /** Seconds allowed for the whole run; 0 means no limit. */
  speed: number;
  onTimeOut(): void;
}

/** The counter with one time bar for the whole run; it is not restarted when the problem changes. */
export function RunTimer({ counter, problemCount, speed, onTimeOut }: RunTimerProps) {
  return (
    <ProblemCounter counter={counter} problemCount={problemCount}>
      {speed !== 0 && <TimeBar seconds={speed} onTimeOut={onTimeOut} width={150} />}
    </ProblemCounter>
  );
}
