import { useCallback, useMemo, useReducer } from 'react';
import { SoundEffects } from '../sound/SoundEffects';

export interface RunState {
  /** 0 countdown, then the player's own steps, `maxStep` the results. */
  step: number;
  maxStep: number;
  /** Clock reading (ms) when the countdown ended. */
  startedTime: number;
  /** Seconds from the countdown's end to the finish, two decimals; 0 until the first finish. */
  spentTime: number;
  /** One text per answered problem, in problem order. */
  allAnswers: string[];
}

export type RunAction =
  | { type: 'countdownFinished'; now: number }
  | { type: 'nextStep' }
  | { type: 'answered'; text: string }
  | { type: 'finished'; now: number }
  | { type: 'retried' };

/** Milliseconds to seconds, rounded to two decimals (rounding hundredths avoids 1.005-style errors). */
export function secondsWithTwoDecimals(milliseconds: number): number {
  return Math.round(milliseconds / 10) / 100;
}

export function runReducer(state: RunState, action: RunAction): RunState {
  switch (action.type) {
    case 'countdownFinished':
      return { ...state, startedTime: action.now, step: state.step + 1 };
    case 'nextStep':
      return { ...state, step: state.step + 1 };
    case 'answered':
      return { ...state, allAnswers: [...state.allAnswers, action.text] };
    case 'finished':
      return {
        ...state,
        spentTime: secondsWithTwoDecimals(action.now - state.startedTime),
        step: state.maxStep,
      };
    case 'retried':
      return { ...state, step: 0, allAnswers: [] };
  }
}

export interface RunController extends Omit<RunState, 'maxStep'> {
  onFinishCountDown(): void;
  increaseStep(): void;
  /** Records one answer, with the answer chime. */
  onChangeAllAnswers(text: string): void;
  onForceFinish(): void;
  onRetry(): void;
}

/** One run of an exercise, from the countdown (step 0) to the results (step `maxStep`). */
export function useRunController(maxStep: number): RunController {
  const [state, dispatch] = useReducer(runReducer, {
    step: 0,
    maxStep,
    startedTime: 0,
    spentTime: 0,
    allAnswers: [],
  });
  const onFinishCountDown = useCallback(
    () => dispatch({ type: 'countdownFinished', now: performance.now() }),
    [],
  );
  const increaseStep = useCallback(() => dispatch({ type: 'nextStep' }), []);
  const onChangeAllAnswers = useCallback((text: string) => {
    SoundEffects.playAnswerSound();
    dispatch({ type: 'answered', text });
  }, []);
  const onForceFinish = useCallback(() => dispatch({ type: 'finished', now: performance.now() }), []);
  const onRetry = useCallback(() => dispatch({ type: 'retried' }), []);

  const { step, startedTime, spentTime, allAnswers } = state;
  return useMemo(
    () => ({
      step,
      startedTime,
      spentTime,
      allAnswers,
      onFinishCountDown,
      increaseStep,
      onChangeAllAnswers,
      onForceFinish,
      onRetry,
    }),
    [step, startedTime, spentTime, allAnswers, onFinishCountDown, increaseStep, onChangeAllAnswers, onForceFinish, onRetry],
  );
}
