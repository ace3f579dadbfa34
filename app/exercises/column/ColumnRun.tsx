import Box from '@mui/material/Box';
import type { ReactNode } from 'react';
import { PageLayout } from '../../frame';
import {
  ColumnResults,
  Countdown,
  countResults,
  ResultsFrame,
  RunHeader,
  useAnswerSequence,
  useProblemSet,
  useRunController,
  type AnswerSequence,
  type RunController,
} from '../run';

export interface ColumnProblemSet {
  /** The numbers of each problem, top to bottom. */
  problems: readonly (readonly bigint[])[];
  correctAnswers: readonly bigint[];
}

/** What the answering page hands the exercise's problem view. */
export interface ColumnProblemSlot {
  numbers: readonly bigint[];
  correctAnswer: bigint;
  answer: string;
  setAnswer(text: string): void;
  onAnswer(text: string): void;
}

export interface ColumnRunProps {
  sign: '+' | '×';
  generate(): ColumnProblemSet;
  /** The header's centre: the counter with the exercise's time limit. */
  timer(sequence: AnswerSequence): ReactNode;
  problem(slot: ColumnProblemSlot): ReactNode;
}

/** A column exercise from countdown to results: one problem at a time, answered cell by cell. */
export function ColumnRun({ sign, generate, timer, problem }: ColumnRunProps) {
  const run = useRunController(2);
  const problemSet = useProblemSet(run.step, generate);
  const { problems, correctAnswers } = problemSet;

  if (run.step === 0) return <Countdown onFinish={run.onFinishCountDown} />;
  if (run.step === 1) {
    return <AnsweringPage problemSet={problemSet} run={run} timer={timer} problem={problem} />;
  }
  const counts = countResults(correctAnswers, run.allAnswers);
  return (
    <ResultsFrame spentTime={run.spentTime} counts={counts} onRetry={run.onRetry}>
      <ColumnResults sign={sign} problems={problems} correctAnswers={correctAnswers} answers={run.allAnswers} />
    </ResultsFrame>
  );
}

interface AnsweringPageProps extends Pick<ColumnRunProps, 'timer' | 'problem'> {
  problemSet: ColumnProblemSet;
  run: RunController;
}

function AnsweringPage({ problemSet: { problems, correctAnswers }, run, timer, problem }: AnsweringPageProps) {
  const sequence = useAnswerSequence({
    maxCounter: problems.length,
    shouldInitAnswer: true,
    correctAnswers,
    onChangeAllAnswers: run.onChangeAllAnswers,
    onForceFinish: run.onForceFinish,
  });
  const { counter, answer, setAnswer, onAnswer } = sequence;
  const correctAnswer = correctAnswers[counter];
  return (
    <PageLayout
      backgroundColor="bg.main"
      header={<RunHeader center={timer(sequence)} onFinish={sequence.onTimeFinish} />}
    >
      <Box sx={{ flex: 1, display: 'flex', alignItems: 'center', justifyContent: 'center' }}>
        {/* Keyed by the problem, so its cell selection and marks start afresh with it. */}
        <Box key={counter}>{problem({ numbers: problems[counter], correctAnswer, answer, setAnswer, onAnswer })}</Box>
      </Box>
    </PageLayout>
  );
}
