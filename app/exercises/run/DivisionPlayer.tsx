import Box from '@mui/material/Box';
import Stack from '@mui/material/Stack';
import { PageLayout } from '../../screens/frame';
import { useAppSelector, type DivisionSettings } from '../../store';
import { generateDivision, type NumberPair, type PairProblemSet } from '../generators';
import { AnswerField } from './AnswerField';
import { useAnswerSequence } from './AnswerSequence';
import { Countdown } from './Countdown';
import { ProblemTimer } from './ProblemTimer';
import { countResults } from './resultCounts';
import { ResultsFrame } from './ResultsFrame';
import { useRunController, type RunController } from './RunController';
import { RunHeader } from './RunHeader';
import { TableResults } from './TableResults';
import { useProblemSet } from './useProblemSet';
import { useEnterKey } from './useWindowKey';

const writeProblem = ({ number1, number2 }: NumberPair) => `${number1} ÷ ${number2} =`;

function DivisionProblem({ problem }: { problem: NumberPair }) {
  const sign = { color: 'grey.300', fontWeight: 400 };
  return (
    <Stack
      direction="row"
      alignItems="center"
      justifyContent="center"
      spacing={6}
      data-testid="division-problem"
      sx={{ height: 150, fontSize: 110, fontWeight: 500, lineHeight: 1, color: 'grey.A100' }}
    >
      <span>{problem.number1.toString()}</span>
      <Box component="span" sx={sign}>
        ÷
      </Box>
      <span>{problem.number2.toString()}</span>
      <Box component="span" sx={sign}>
        =
      </Box>
    </Stack>
  );
}

function AnswerStep({ set, settings, run }: { set: PairProblemSet; settings: DivisionSettings; run: RunController }) {
  const sequence = useAnswerSequence({
    maxCounter: set.problems.length,
    maxAnswerLength: settings.dividerDigit,
    onChangeAllAnswers: run.onChangeAllAnswers,
    onForceFinish: run.onForceFinish,
  });
  useEnterKey(() => sequence.onAnswer());
  const timer = (
    <ProblemTimer
      counter={sequence.counter}
      problemCount={settings.problemCount}
      speed={settings.speed}
      onTimeOut={() => sequence.onAnswer()}
    />
  );
  return (
    <PageLayout backgroundColor="bg.main" header={<RunHeader center={timer} onFinish={sequence.onTimeFinish} />}>
      <Stack alignItems="center" justifyContent="center" spacing={8} sx={{ flex: 1 }}>
        <DivisionProblem problem={set.problems[sequence.counter]} />
        <AnswerField value={sequence.answer} onChange={sequence.onChangeAnswer} width={500} />
      </Stack>
    </PageLayout>
  );
}

/** Division problems one after another, each answered in the field below it. */
export function DivisionPlayer() {
  const run = useRunController(2);
  const settings = useAppSelector((state) => state.divisionSettings);
  const set = useProblemSet(run.step, () => generateDivision(settings));

  switch (run.step) {
    case 0:
      return <Countdown onFinish={run.onFinishCountDown} />;
    case 1:
      return <AnswerStep set={set} settings={settings} run={run} />;
    default:
      return (
        <ResultsFrame
          spentTime={run.spentTime}
          counts={countResults(set.correctAnswers, run.allAnswers)}
          onRetry={run.onRetry}
        >
          <TableResults
            problems={set.problems.map(writeProblem)}
            correctAnswers={set.correctAnswers}
            answers={run.allAnswers}
          />
        </ResultsFrame>
      );
  }
}
