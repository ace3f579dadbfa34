import { useCallback, useMemo, useReducer, useRef } from 'react';

export interface AnswerSequenceOptions {
  /** Number of problems. */
  maxCounter: number;
  /** Start every answer as one space per digit of its correct answer (answers typed cell by cell). */
  shouldInitAnswer?: boolean;
  correctAnswers?: readonly bigint[];
  maxAnswerLength?: number;
  onChangeAllAnswers(text: string): void;
  onForceFinish(): void;
}

export interface AnswerSequence {
  answer: string;
  /** 0-based index of the current problem. */
  counter: number;
  /** Records `value` when given and not empty, else the typed answer; then the next problem or the finish. */
  onAnswer(value?: string): void;
  /** Refused (nothing changes) when longer than `maxAnswerLength`. */
  onChangeAnswer(text: string): void;
  setAnswer(text: string): void;
  /** Records the typed answer and finishes; later problems stay unanswered. */
  onTimeFinish(): void;
}

function digitCount(value: bigint): number {
  return (value < 0n ? -value : value).toString().length;
}

/**
 * The answers of a run of several problems, one after another. Use it in the component of the
 * answering step, so that every run starts afresh at problem 0. Key handlers and timers may call
 * it at any time and always see the current answer and counter.
 */
export function useAnswerSequence(options: AnswerSequenceOptions): AnswerSequence {
  const optionsRef = useRef(options);
  optionsRef.current = options;

  const initialAnswer = useCallback((counter: number) => {
    const { shouldInitAnswer, correctAnswers } = optionsRef.current;
    const correct = correctAnswers?.[counter];
    return shouldInitAnswer && correct !== undefined ? ' '.repeat(digitCount(correct)) : '';
  }, []);

  const stateRef = useRef<{ counter: number; answer: string; finished: boolean } | null>(null);
  if (stateRef.current === null) stateRef.current = { counter: 0, answer: initialAnswer(0), finished: false };
  const [, rerender] = useReducer((version: number) => version + 1, 0);

  const update = useCallback((change: Partial<{ counter: number; answer: string; finished: boolean }>) => {
    stateRef.current = { ...stateRef.current!, ...change };
    rerender();
  }, []);

  const onAnswer = useCallback(
    (value?: string) => {
      const { counter, answer, finished } = stateRef.current!;
      if (finished) return;
      const { maxCounter, onChangeAllAnswers, onForceFinish } = optionsRef.current;
      onChangeAllAnswers(value ? value : answer);
      if (counter < maxCounter - 1) {
        update({ counter: counter + 1, answer: initialAnswer(counter + 1) });
      } else {
        update({ finished: true });
        onForceFinish();
      }
    },
    [initialAnswer, update],
  );

  const onChangeAnswer = useCallback(
    (text: string) => {
      const { maxAnswerLength } = optionsRef.current;
      if (maxAnswerLength !== undefined && text.length > maxAnswerLength) return;
      update({ answer: text });
    },
    [update],
  );

  const setAnswer = useCallback((text: string) => update({ answer: text }), [update]);

  const onTimeFinish = useCallback(() => {
    const { answer, finished } = stateRef.current!;
    if (finished) return;
    update({ finished: true });
    optionsRef.current.onChangeAllAnswers(answer);
    optionsRef.current.onForceFinish();
  }, [update]);

  const { answer, counter } = stateRef.current;
  return useMemo(
    () => ({ answer, counter, onAnswer, onChangeAnswer, setAnswer, onTimeFinish }),
    [answer, counter, onAnswer, onChangeAnswer, setAnswer, onTimeFinish],
  );
}
