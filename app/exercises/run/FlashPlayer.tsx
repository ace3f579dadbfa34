import Box from '@mui/material/Box';
import { useEffect, useState } from 'react';
import { PageLayout } from '../../frame';
import { useAppSelector } from '../../store';
import {
  generateAddition,
  generateAdditionAndSubtraction,
  generateSubtraction,
  type FlashProblemSet,
} from '../generators';
import { AnswerField } from './AnswerField';
import { Countdown } from './Countdown';
import { FlashResults } from './FlashResults';
import { NumberFlasher } from './NumberFlasher';
import { preloadFlashFont } from './numberCanvas';
import { isAnswerCorrect } from './resultCounts';
import { ResultsFrame } from './ResultsFrame';
import { useRunController } from './RunController';
import { RunHeader } from './RunHeader';
import { useProblemSet } from './useProblemSet';
import { useEnterKey } from './useWindowKey';

export type FlashExercise = 'addition' | 'subtraction' | 'additionAndSubtraction';

interface Tally {
  wrong: number;
  correct: number;
  isCorrect: boolean;
}

function useFlashSettings(exercise: FlashExercise): { speed: number; generate: () => FlashProblemSet } {
  const addition = useAppSelector((state) => state.additionSettings);
  const subtraction = useAppSelector((state) => state.subtractionSettings);
  const mixed = useAppSelector((state) => state.additionAndSubtractionSettings);
  switch (exercise) {
    case 'addition':
      return { speed: addition.speed, generate: () => generateAddition(addition) };
    case 'subtraction':
      return { speed: subtraction.speed, generate: () => generateSubtraction(subtraction) };
    case 'additionAndSubtraction':
      return { speed: mixed.speed, generate: () => generateAdditionAndSubtraction(mixed) };
  }
}

function AnswerStep({ onSubmit }: { onSubmit(answer: string): void }) {
  const [answer, setAnswer] = useState('');
  useEnterKey(() => onSubmit(answer));
  return (
    <PageLayout backgroundColor="bg.main" header={<RunHeader onFinish={() => onSubmit(answer)} />}>
      <Box sx={{ flex: 1, display: 'flex', alignItems: 'center', justifyContent: 'center' }}>
        <AnswerField value={answer} onChange={setAnswer} />
      </Box>
    </PageLayout>
  );
}

/** Numbers flashed one after another, then their sum typed as the answer. */
export function FlashPlayer({ exercise }: { exercise: FlashExercise }) {
  const run = useRunController(3);
  const { speed, generate } = useFlashSettings(exercise);
  const problem = useProblemSet(run.step, generate);
  // Counts every run of this visit of the screen; a retry keeps it.
  const [tally, setTally] = useState<Tally>({ wrong: 0, correct: 0, isCorrect: false });
  useEffect(preloadFlashFont, []);

  const submit = (answer: string) => {
    const isCorrect = isAnswerCorrect(answer, problem.correctAnswers);
    setTally((before) => ({
      wrong: before.wrong + (isCorrect ? 0 : 1),
      correct: before.correct + (isCorrect ? 1 : 0),
      isCorrect,
    }));
    run.onChangeAllAnswers(answer);
    run.onForceFinish();
  };

  switch (run.step) {
    case 0:
      return <Countdown onFinish={run.onFinishCountDown} />;
    case 1:
      return (
        <PageLayout backgroundColor="bg.main" header={<RunHeader onFinish={() => submit('')} />}>
          <NumberFlasher numbers={problem.problems} speed={speed} onFinish={run.increaseStep} />
        </PageLayout>
      );
    case 2:
      return <AnswerStep onSubmit={submit} />;
    default: {
      const answer = run.allAnswers[0] ?? '';
      // One problem a run: the last verdict is the whole of this run's counts.
      const thisRun = { wrong: tally.isCorrect ? 0 : 1, correct: tally.isCorrect ? 1 : 0, isCorrect: tally.isCorrect };
      return (
        <ResultsFrame spentTime={run.spentTime} counts={tally} runCounts={thisRun} onRetry={run.onRetry}>
          <FlashResults numbers={problem.problems} correctAnswer={problem.correctAnswers} answer={answer} />
        </ResultsFrame>
      );
    }
  }
}
