import { useRef } from 'react';
import { useWindowKey } from '../run';
import { eraseBack, readColumnKey, writeDigit, type CellRules, type CellState } from './cellKeys';

export interface ColumnKeysOptions extends CellState {
  rules: CellRules;
  setAnswer(text: string): void;
  setSelectedColumn(cell: number): void;
  /** Enter: the answer as written, empty cells included. */
  onAnswer(text: string): void;
}

/** Digits, Backspace and Enter, anywhere in the window, while the problem is shown. */
export function useColumnKeys(options: ColumnKeysOptions): void {
  const { answer, selectedColumn, rules, setAnswer, setSelectedColumn, onAnswer } = options;
  // A second key may come before the page is drawn again; it must see what the first one wrote.
  const written = useRef<CellState>({ answer, selectedColumn });
  written.current = { answer, selectedColumn };

  useWindowKey((event) => {
    const key = readColumnKey(event.key);
    if (!key) return;
    event.preventDefault();
    if (key.kind === 'submit') {
      onAnswer(written.current.answer);
      return;
    }
    const current = written.current;
    const next = key.kind === 'digit' ? writeDigit(current, key.digit, rules) : eraseBack(current, rules);
    written.current = next;
    setAnswer(next.answer);
    setSelectedColumn(next.selectedColumn);
  });
}
