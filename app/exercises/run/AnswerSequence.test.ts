import { act, renderHook } from '@testing-library/react';
import { useAnswerSequence, type AnswerSequence, type AnswerSequenceOptions } from './AnswerSequence';

type Step = (sequence: AnswerSequence) => void;

function run(options: Partial<AnswerSequenceOptions>, steps: Step[]) {
  const log: string[] = [];
  const { result } = renderHook(() =>
    useAnswerSequence({
      maxCounter: 3,
      onChangeAllAnswers: (text) => log.push(`record "${text}"`),
      onForceFinish: () => log.push('finish'),
      ...options,
    }),
  );
  for (const step of steps) act(() => step(result.current));
  return { log, answer: result.current.answer, counter: result.current.counter };
}

const type = (text: string): Step => (s) => s.onChangeAnswer(text);
const answer = (value?: string): Step => (s) => s.onAnswer(value);
const timeUp: Step = (s) => s.onTimeFinish();

describe('useAnswerSequence', () => {
  test.each<{ name: string; options?: Partial<AnswerSequenceOptions>; steps: Step[]; log: string[]; counter: number; answer: string }>([
    {
      name: 'records the typed answer and moves on, emptying the answer',
      steps: [type('12'), answer()],
      log: ['record "12"'],
      counter: 1,
      answer: '',
    },
    {
      name: 'a given value replaces the typed answer',
      steps: [type('12'), answer('7')],
      log: ['record "7"'],
      counter: 1,
      answer: '',
    },
    {
      name: 'an empty given value records the typed answer',
      steps: [type('12'), answer('')],
      log: ['record "12"'],
      counter: 1,
      answer: '',
    },
    {
      name: 'the last answer finishes instead of moving on',
      steps: [answer('1'), answer('2'), answer('3')],
      log: ['record "1"', 'record "2"', 'record "3"', 'finish'],
      counter: 2,
      answer: '',
    },
    {
      name: 'time-out records the typed answer and finishes; later problems stay unanswered',
      steps: [answer('1'), type('5'), timeUp],
      log: ['record "1"', 'record "5"', 'finish'],
      counter: 1,
      answer: '5',
    },
    {
      name: 'nothing is recorded after the finish',
      steps: [timeUp, answer('9'), timeUp],
      log: ['record ""', 'finish'],
      counter: 0,
      answer: '',
    },
    {
      name: 'a text longer than maxAnswerLength is refused, the shorter one kept',
      options: { maxAnswerLength: 2 },
      steps: [type('1'), type('12'), type('123')],
      log: [],
      counter: 0,
      answer: '12',
    },
    {
      name: 'setAnswer skips the length check',
      options: { maxAnswerLength: 2 },
      steps: [(s) => s.setAnswer('12345')],
      log: [],
      counter: 0,
      answer: '12345',
    },
    {
      name: 'with shouldInitAnswer each answer starts as one space per digit of its correct answer',
      options: { shouldInitAnswer: true, correctAnswers: [1234n, 5n, 9999999999999999n] },
      steps: [answer(), answer()],
      log: ['record "    "', 'record " "'],
      counter: 2,
      answer: ' '.repeat(16),
    },
  ])('$name', ({ options = {}, steps, log, counter, answer: expectedAnswer }) => {
    const outcome = run(options, steps);
    expect(outcome.log).toEqual(log);
    expect(outcome.counter).toBe(counter);
    expect(outcome.answer).toBe(expectedAnswer);
  });

  test('with shouldInitAnswer the first problem starts with its spaces too', () => {
    expect(run({ shouldInitAnswer: true, correctAnswers: [105n] }, []).answer).toBe('   ');
  });

  test('a callback kept from an earlier render sees the current answer and counter', () => {
    const log: string[] = [];
    const { result } = renderHook(() =>
      useAnswerSequence({ maxCounter: 2, onChangeAllAnswers: (t) => log.push(t), onForceFinish: () => log.push('finish') }),
    );
    const keptOnAnswer = result.current.onAnswer;
    act(() => result.current.onChangeAnswer('42'));
    act(() => keptOnAnswer());
    act(() => keptOnAnswer());
    expect(log).toEqual(['42', '', 'finish']);
  });
});
