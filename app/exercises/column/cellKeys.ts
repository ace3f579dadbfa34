import { groupOf, groupStart, type AnswerDirection } from './columnLayout';

/** The answer being written: one character per cell (a space when empty) and the selected cell. */
export interface CellState {
  readonly answer: string;
  readonly selectedColumn: number;
}

/** How one exercise moves through its cells. */
export interface CellRules {
  /** The cell selected after a digit is written into `cell`. */
  afterDigit(cell: number): number;
  /** The neighbour that Backspace on an empty `cell` erases and selects; null at the edge. */
  backspaceNeighbour(cell: number): number | null;
  /** Whether Backspace at the edge still erases the edge cell's own digit. */
  erasesAtEdge: boolean;
}

export type ColumnKey = { kind: 'submit' } | { kind: 'digit'; digit: string } | { kind: 'backspace' };

/** The keys the column exercises answer to; every other key (F5, letters, arrows) is null. */
export function readColumnKey(key: string): ColumnKey | null {
  if (key === 'Enter') return { kind: 'submit' };
  if (key === 'Backspace') return { kind: 'backspace' };
  if (/^[0-9]$/.test(key)) return { kind: 'digit', digit: key };
  return null;
}

const EMPTY = ' ';

function withCell(answer: string, cell: number, character: string): string {
  return answer.slice(0, cell) + character + answer.slice(cell + 1);
}

export function writeDigit(state: CellState, digit: string, rules: CellRules): CellState {
  return {
    answer: withCell(state.answer, state.selectedColumn, digit),
    selectedColumn: rules.afterDigit(state.selectedColumn),
  };
}

export function eraseBack(state: CellState, rules: CellRules): CellState {
  const { answer, selectedColumn: cell } = state;
  const neighbour = rules.backspaceNeighbour(cell);
  const erased = (at: number): CellState => ({ answer: withCell(answer, at, EMPTY), selectedColumn: at });
  if (neighbour === null) return rules.erasesAtEdge ? erased(cell) : state;
  return answer[cell] !== EMPTY ? erased(cell) : erased(neighbour);
}

/**
 * Addition: left-to-right writing walks the cells; right-to-left writing fills each group from
 * its left end, the rightmost group first, then steps to the group on the left (staying in the
 * first group once there). Backspace always walks leftwards.
 */
export function additionRules(sizes: readonly number[], direction: AnswerDirection): CellRules {
  const cellCount = groupStart(sizes, sizes.length);
  const leftward = (cell: number) => (cell > 0 ? cell - 1 : null);
  if (direction === 'leftToRight') {
    return {
      afterDigit: (cell) => Math.min(cell + 1, cellCount - 1),
      backspaceNeighbour: leftward,
      erasesAtEdge: false,
    };
  }
  return {
    afterDigit(cell) {
      const group = groupOf(sizes, cell);
      const lastOfGroup = groupStart(sizes, group + 1) - 1;
      return cell < lastOfGroup ? cell + 1 : groupStart(sizes, Math.max(group - 1, 0));
    },
    backspaceNeighbour: leftward,
    erasesAtEdge: true,
  };
}

/** Multiplication: a plain walk in the writing direction; Backspace walks back against it. */
export function multiplicationRules(cellCount: number, direction: AnswerDirection): CellRules {
  const last = cellCount - 1;
  if (direction === 'leftToRight') {
    return {
      afterDigit: (cell) => Math.min(cell + 1, last),
      backspaceNeighbour: (cell) => (cell > 0 ? cell - 1 : null),
      erasesAtEdge: false,
    };
  }
  return {
    afterDigit: (cell) => Math.max(cell - 1, 0),
    backspaceNeighbour: (cell) => (cell < last ? cell + 1 : null),
    erasesAtEdge: false,
  };
}
