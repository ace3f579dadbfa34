import type { AnswerDirection } from '../../store';

export type { AnswerDirection };

/** One answer cell per digit of the correct answer, whatever the digit counts of the problem. */
export function answerCellCount(correctAnswer: bigint): number {
  return (correctAnswer < 0n ? -correctAnswer : correctAnswer).toString().length;
}

/** The answer text of a problem before anything is written: a space per cell. */
export function blankAnswer(cellCount: number): string {
  return ' '.repeat(cellCount);
}

/**
 * Sizes of the tinted column groups, left to right, `column` cells each. The one short group
 * sits where the writer finishes: leftmost when writing from the right, rightmost otherwise.
 */
export function highlightSizes(cellCount: number, column: number, direction: AnswerDirection): number[] {
  const short = cellCount % column;
  const sizes = Array.from({ length: Math.ceil(cellCount / column) }, (_, i) =>
    i === 0 && short !== 0 ? short : column,
  );
  return direction === 'leftToRight' ? sizes.reverse() : sizes;
}

/** Index of the first cell of group `group`. */
export function groupStart(sizes: readonly number[], group: number): number {
  return sizes.slice(0, group).reduce((sum, size) => sum + size, 0);
}

/** The group that holds cell `cell`: the first whose end lies beyond it. */
export function groupOf(sizes: readonly number[], cell: number): number {
  let end = 0;
  const index = sizes.findIndex((size) => (end += size) > cell);
  return index === -1 ? sizes.length - 1 : index;
}

/** Where the addition's writing starts: the left end, or the left end of the rightmost group. */
export function firstAdditionCell(sizes: readonly number[], direction: AnswerDirection): number {
  return direction === 'leftToRight' ? 0 : groupStart(sizes, sizes.length - 1);
}

/** Where the multiplication's writing starts: the leftmost or the rightmost cell. */
export function firstMultiplicationCell(cellCount: number, direction: AnswerDirection): number {
  return direction === 'leftToRight' ? 0 : cellCount - 1;
}

/** A run of neighbouring set marks, drawn as one tinted band. */
export interface MarkBand {
  readonly start: number;
  readonly length: number;
}

export function markBands(marks: readonly boolean[]): MarkBand[] {
  const bands: MarkBand[] = [];
  marks.forEach((set, index) => {
    if (!set) return;
    const last = bands.at(-1);
    if (last && last.start + last.length === index) {
      bands[bands.length - 1] = { start: last.start, length: last.length + 1 };
    } else {
      bands.push({ start: index, length: 1 });
    }
  });
  return bands;
}
