import { useAppSelector } from '../../store';
import { generateMultiplication } from '../generators';
import { ProblemTimer } from '../run';
import { ColumnRun } from './ColumnRun';
import { MultiplicationColumnProblem } from './MultiplicationColumnProblem';

function multiplicationColumns(settings: Parameters<typeof generateMultiplication>[0]) {
  const { problems, correctAnswers } = generateMultiplication(settings);
  return { problems: problems.map(({ number1, number2 }) => [number1, number2]), correctAnswers };
}

/** Column multiplication: each problem has its own time limit; its time-out moves on. */
export function MultiplicationPlayer() {
  const settings = useAppSelector((state) => state.multiplicationSettings);
  return (
    <ColumnRun
      sign="×"
      generate={() => multiplicationColumns(settings)}
      timer={({ counter, onAnswer }) => (
        <ProblemTimer
          counter={counter}
          problemCount={settings.problemCount}
          speed={settings.speed}
          onTimeOut={() => onAnswer()}
        />
      )}
      problem={(slot) => (
        <MultiplicationColumnProblem
          {...slot}
          direction={settings.direction}
          multiplierDigit={settings.multiplierDigit}
        />
      )}
    />
  );
}
