import Box from '@mui/material/Box';
import Typography from '@mui/material/Typography';
import type { MouseEvent } from 'react';
import { PageLayout, PrimaryButton } from '../../screens/frame';
import { useAppSelector, type FingerSettings } from '../../store';
import { generateFinger } from '../generators';
import {
  answerValue,
  Countdown,
  countResults,
  ProblemTimer,
  ResultsFrame,
  RunHeader,
  TableResults,
  useAnswerSequence,
  useProblemSet,
  useRunController,
  type RunController,
} from '../run';
import { HandsStage } from './HandsStage';
import { HandsStrip } from './HandsStrip';

// The same word in every language.
const NEXT_LABEL = 'ДАРААХ';

/** The value the hands show for an answer: 0 while nothing is pressed. */
function shownValue(answer: string | undefined): number | null {
  const value = answer === undefined ? null : answerValue(answer);
  return value === null ? null : Number(value);
}

// Only the mouse moves on here: a pressed button must not keep the focus, or Enter would press it.
const keepFocus = (event: MouseEvent) => event.preventDefault();

interface ClickingProps {
  problems: readonly bigint[];
  settings: FingerSettings;
  run: RunController;
}

function Clicking({ problems, settings, run }: ClickingProps) {
  const sequence = useAnswerSequence({
    maxCounter: problems.length,
    onChangeAllAnswers: run.onChangeAllAnswers,
    onForceFinish: run.onForceFinish,
  });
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
      <Typography
        role="status"
        sx={{ fontSize: 100, lineHeight: 1, fontWeight: 500, color: '#000', textAlign: 'center' }}
      >
        {problems[sequence.counter].toString()}
      </Typography>
      <Box onMouseDown={keepFocus}>
        <HandsStage
          type={settings.type}
          value={shownValue(sequence.answer) ?? 0}
          onChange={sequence.setAnswer}
          footer={<PrimaryButton title={NEXT_LABEL} minWidth={200} onClick={() => sequence.onAnswer()} />}
        />
      </Box>
    </PageLayout>
  );
}

/** A number is shown; the child presses fingers until the hands count it. */
export function FingerClickPlayer() {
  const run = useRunController(2);
  const settings = useAppSelector((state) => state.fingerSettings);
  const problems = useProblemSet(run.step, () => generateFinger(settings));
  if (run.step === 0) return <Countdown onFinish={run.onFinishCountDown} />;
  if (run.step === 1) return <Clicking problems={problems} settings={settings} run={run} />;
  return (
    <ResultsFrame spentTime={run.spentTime} counts={countResults(problems, run.allAnswers)} onRetry={run.onRetry}>
      <TableResults
        problems={problems.map((number) => (
          <Box component="span" sx={{ color: 'grey.500' }}>
            {number.toString()}
          </Box>
        ))}
        correctAnswers={problems}
        answers={run.allAnswers}
        formatAnswer={(text) => <HandsStrip width={100} height={60} type={settings.type} value={Number(text)} />}
        formatGivenAnswer={(text, correct) => (
          <HandsStrip width={100} height={60} type={settings.type} value={shownValue(text)} error={!correct} />
        )}
      />
    </ResultsFrame>
  );
}
