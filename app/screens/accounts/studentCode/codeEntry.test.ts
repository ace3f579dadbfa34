import { codeText, EMPTY_CODE, pressCodeKey, type CodeEntry } from './codeEntry';

/** Presses the keys in turn; returns the cells as a picture ("12·····", "·" empty), cursor and submits. */
function type(keys: readonly string[], start: CodeEntry = EMPTY_CODE) {
  let entry = start;
  let submits = 0;
  for (const key of keys) {
    const result = pressCodeKey(entry, key);
    entry = result.entry;
    if (result.submit) submits += 1;
  }
  return { cells: entry.cells.map((cell) => cell || '·').join(''), cursor: entry.cursor, submits, entry };
}

const digits = (text: string) => text.split('');

describe('code entry keys', () => {
  test.each([
    { keys: [], cells: '······', cursor: 0 },
    { keys: digits('12'), cells: '12····', cursor: 2 },
    { keys: digits('123456'), cells: '123456', cursor: 5 },
    // The seventh digit replaces the sixth.
    { keys: digits('1234567'), cells: '123457', cursor: 5 },
    { keys: [...digits('123456'), 'Backspace'], cells: '12345·', cursor: 5 },
    { keys: [...digits('123456'), 'Backspace', 'Backspace'], cells: '1234··', cursor: 4 },
    { keys: [...digits('123456'), ...Array(3).fill('Backspace')], cells: '123···', cursor: 3 },
    { keys: [...digits('123456'), ...Array(7).fill('Backspace')], cells: '······', cursor: 0 },
    { keys: ['1', 'Backspace'], cells: '······', cursor: 0 },
    { keys: ['Backspace'], cells: '······', cursor: 0 },
    { keys: [...digits('12'), 'Backspace', '9'], cells: '19····', cursor: 2 },
    { keys: [...digits('123456'), 'Backspace', '0'], cells: '123450', cursor: 5 },
    { keys: ['F5', 'F1', 'Digit1', 'a', ' ', 'Delete', 'ArrowLeft', 'Tab', '½', '١'], cells: '······', cursor: 0 },
    { keys: ['4', 'F5', 'Numpad2', '2'], cells: '42····', cursor: 2 },
  ])('$keys give $cells with the cursor at $cursor', ({ keys, cells, cursor }) => {
    const typed = type(keys);
    expect(typed.cells).toBe(cells);
    expect(typed.cursor).toBe(cursor);
    expect(typed.submits).toBe(0);
  });

  test('the code sent after seven digits is the first five and the seventh', () => {
    expect(codeText(type(digits('1234567')).entry)).toBe('123457');
  });

  test.each([
    { keys: ['Enter'], submits: 1, cells: '······' },
    { keys: [...digits('123'), 'Enter'], submits: 1, cells: '123···' },
    { keys: [...digits('123456'), 'Enter', 'Enter'], submits: 2, cells: '123456' },
  ])('Enter submits without changing the code: $keys', ({ keys, submits, cells }) => {
    const typed = type(keys);
    expect(typed.submits).toBe(submits);
    expect(typed.cells).toBe(cells);
  });

  test.each([
    ['5', true],
    ['Backspace', true],
    ['Enter', true],
    ['F5', false],
    ['Shift', false],
  ])('%s is taken by the screen: %s', (key, handled) => {
    expect(pressCodeKey(EMPTY_CODE, key).handled).toBe(handled);
  });
});
