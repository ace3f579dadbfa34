import { PageLayout } from '../../screens/frame';
import { useAppSelector, type FingerSettings } from '../../store';
import { generateFinger } from '../generators';
import {
  AnswerField,
  Countdown,
  countResults,
  ProblemTimer,
  ResultsFrame,
  RunHeader,
  TableResults,
  useAnswerSequence,
  useEnterKey,
  useProblemSet,
  useRunController,
  type RunController,
} from '../run';
import { HandsStage } from './HandsStage';
import { HandsStrip } from './HandsStrip';

const MAX_ANSWER_LENGTH = 2;

interface ReadingProps {
  problems: readonly bigint[];
  settings: FingerSettings;
  run: RunController;
}

function Reading({ problems, settings, run }: ReadingProps) {
  const sequence = useAnswerSequence({
    maxCounter: problems.length,
    maxAnswerLength: MAX_ANSWER_LENGTH,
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
      <AnswerField value={sequence.answer} onChange={sequence.onChangeAnswer} width={200} />
      <HandsStage type={settings.type} value={Number(problems[sequence.counter])} />
    </PageLayout>
  );
}

/** Lit fingers are shown; the child types the number they count. */
export function FingerReadPlayer() {
  const run = useRunController(2);
  const settings = useAppSelector((state) => state.fingerSettings);
  const problems = useProblemSet(run.step, () => generateFinger(settings));
  if (run.step === 0) return <Countdown onFinish={run.onFinishCountDown} />;
  if (run.step === 1) return <Reading problems={problems} settings={settings} run={run} />;
  return (
    <ResultsFrame spentTime={run.spentTime} counts={countResults(problems, run.allAnswers)} onRetry={run.onRetry}>
      <TableResults
        problems={problems.map((number) => (
          <HandsStrip width={90} height={50} type={settings.type} value={Number(number)} />
        ))}
        correctAnswers={problems}
        answers={run.allAnswers}
      />
    </ResultsFrame>
  );
}
