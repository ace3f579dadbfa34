import { useAppSelector } from '../../store';
import { generateAddition10 } from '../generators';
import { RunTimer } from '../run';
import { AdditionColumnProblem } from './AdditionColumnProblem';
import { ColumnRun } from './ColumnRun';

/** Ten-digit column addition: the whole run has one time limit; its time-out finishes the run. */
export function Addition10Player() {
  const settings = useAppSelector((state) => state.addition10Settings);
  return (
    <ColumnRun
      sign="+"
      generate={() => generateAddition10(settings)}
      timer={({ counter, onTimeFinish }) => (
        <RunTimer
          counter={counter}
          problemCount={settings.problemCount}
          speed={settings.speed}
          onTimeOut={onTimeFinish}
        />
      )}
      problem={(slot) => (
        <AdditionColumnProblem
          {...slot}
          direction={settings.direction}
          column={settings.column}
          digits={settings.digits}
        />
      )}
    />
  );
}
