import { countOptions, timeLimitOptions, type StepperOption } from './options';
import { StepperRow } from './panelLayout';
import { StepperSelect } from './StepperSelect';

const defaultProblemCountOptions = countOptions(1, 10);

export interface ProblemCountAndSpeedRowProps {
  problemCount: number;
  speed: number;
  onProblemCountChange: (value: number) => void;
  onSpeedChange: (value: number) => void;
  problemCountOptions?: readonly StepperOption<number>[];
  /** Seconds; a time limit per problem unless given otherwise. */
  speedOptions?: readonly StepperOption<number>[];
}

/** How many problems and how fast, side by side. */
export function ProblemCountAndSpeedRow({
  problemCount,
  speed,
  onProblemCountChange,
  onSpeedChange,
  problemCountOptions = defaultProblemCountOptions,
  speedOptions = timeLimitOptions,
}: ProblemCountAndSpeedRowProps) {
  return (
    <StepperRow>
      <StepperSelect
        label="settings.problemNumber"
        options={problemCountOptions}
        value={problemCount}
        onChange={onProblemCountChange}
      />
      <StepperSelect
        label="settings.speed"
        options={speedOptions}
        unit="settings.sec"
        value={speed}
        onChange={onSpeedChange}
      />
    </StepperRow>
  );
}
