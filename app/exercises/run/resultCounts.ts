import { answerValue } from './answerValue';
import type { ResultCounts } from './recordFinishedRun';

/** An answer is right when its value equals the correct answer; text without a value never is. */
export function isAnswerCorrect(text: string | undefined, correctAnswer: bigint): boolean {
  return text !== undefined && answerValue(text) === correctAnswer;
}

/** Counts per problem; a problem left without an answer counts as wrong. */
export function countResults(correctAnswers: readonly bigint[], answers: readonly string[]): ResultCounts {
  const correct = correctAnswers.filter((answer, index) => isAnswerCorrect(answers[index], answer)).length;
  return { correct, wrong: correctAnswers.length - correct };
}

/** A given answer as the results show it: "-" when nothing was typed. */
export function shownAnswer(text: string | undefined): string {
  return text === undefined || text.trim() === '' ? '-' : text;
}
