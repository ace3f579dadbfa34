export const CODE_LENGTH = 6;

/** Six cells, each a digit or empty (''), and the cell the cursor is on. */
export interface CodeEntry {
  cells: readonly string[];
  cursor: number;
}

export const EMPTY_CODE: CodeEntry = { cells: Array<string>(CODE_LENGTH).fill(''), cursor: 0 };

export type CodeKeyResult = { entry: CodeEntry; submit: boolean; handled: boolean };

const LAST = CODE_LENGTH - 1;

function withCell(cells: readonly string[], index: number, value: string): string[] {
  const next = [...cells];
  next[index] = value;
  return next;
}

/**
 * What a key does to the code. Only the exact names "0" to "9" are digits, so keys such as "F5"
 * leave the code alone. The filled cells stay the leading ones.
 */
export function pressCodeKey(entry: CodeEntry, key: string): CodeKeyResult {
  const { cells, cursor } = entry;
  if (/^[0-9]$/.test(key)) {
    return {
      entry: { cells: withCell(cells, cursor, key), cursor: Math.min(cursor + 1, LAST) },
      submit: false,
      handled: true,
    };
  }
  if (key === 'Backspace') {
    if (cursor === 0) return { entry, submit: false, handled: true };
    const next =
      cells[cursor] !== ''
        ? { cells: withCell(cells, cursor, ''), cursor }
        : { cells: withCell(cells, cursor - 1, ''), cursor: cursor - 1 };
    return { entry: next, submit: false, handled: true };
  }
  if (key === 'Enter') return { entry, submit: true, handled: true };
  return { entry, submit: false, handled: false };
}

/** The digits typed so far, leading cells first. */
export function codeText(entry: CodeEntry): string {
  return entry.cells.join('');
}
