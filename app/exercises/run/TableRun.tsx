import type { ReactNode } from 'react';
import { PageLayout } from '../../frame';
import { useAnswerSequence, type AnswerSequence } from './AnswerSequence';
import { Countdown } from './Countdown';
import { ProblemTimer } from './ProblemTimer';
import { countResults } from './resultCounts';
import { ResultsFrame } from './ResultsFrame';
import { useRunController, type RunController } from './RunController';
import { RunHeader } from './RunHeader';
import { TableResults, type TableResultsProps } from './TableResults';
import { useProblemSet } from './useProblemSet';
import { useEnterKey } from './useWindowKey';

export interface TableProblemSet<P> {
  problems: readonly P[];
  correctAnswers: readonly bigint[];
}

export interface TableRunProps<P> extends Pick<TableResultsProps, 'formatAnswer' | 'formatGivenAnswer'> {
  generate(): TableProblemSet<P>;
  problemCount: number;
  /** Seconds per problem. */
  speed: number;
  /** Answers are typed, at most this long, and Enter moves on; without it the page's own controls answer. */
  maxAnswerLength?: number;
  /** The answering page's body for the current problem. */
  page(problem: P, sequence: AnswerSequence): ReactNode;
  /** The problem as the results list writes it. */
  writeProblem(problem: P): ReactNode;
}

/** An exercise of one problem at a time, each with its own time limit, from countdown to a results table. */
export function TableRun<P>({ generate, writeProblem, formatAnswer, formatGivenAnswer, ...answering }: TableRunProps<P>) {
  const run = useRunController(2);
  const set = useProblemSet(run.step, generate);
  if (run.step === 0) return <Countdown onFinish={run.onFinishCountDown} />;
  if (run.step === 1) return <AnsweringPage problems={set.problems} run={run} {...answering} />;
  return (
    <ResultsFrame spentTime={run.spentTime} counts={countResults(set.correctAnswers, run.allAnswers)} onRetry={run.onRetry}>
      <TableResults
        problems={set.problems.map((problem) => writeProblem(problem))}
        correctAnswers={set.correctAnswers}
        answers={run.allAnswers}
        formatAnswer={formatAnswer}
        formatGivenAnswer={formatGivenAnswer}
      />
    </ResultsFrame>
  );
}

interface AnsweringPageProps<P> extends Pick<TableRunProps<P>, 'problemCount' | 'speed' | 'maxAnswerLength' | 'page'> {
  problems: readonly P[];
  run: RunController;
}

function AnsweringPage<P>({ problems, run, problemCount, speed, maxAnswerLength, page }: AnsweringPageProps<P>) {
  const sequence = useAnswerSequence({
    maxCounter: problems.length,
    maxAnswerLength,
    onChangeAllAnswers: run.onChangeAllAnswers,
    onForceFinish: run.onForceFinish,
  });
  useEnterKey(() => {
    if (maxAnswerLength !== undefined) sequence.onAnswer();
  });
  const timer = (
    <ProblemTimer
      counter={sequence.counter}
      problemCount={problemCount}
      speed={speed}
      onTimeOut={() => sequence.onAnswer()}
    />
  );
  return (
    <PageLayout backgroundColor="bg.main" header={<RunHeader center={timer} onFinish={sequence.onTimeFinish} />}>
      {page(problems[sequence.counter], sequence)}
    </PageLayout>
  );
}
