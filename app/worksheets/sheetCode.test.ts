import {
  newSheetCode,
  parseSheetCode,
  type SheetCode,
  sheetCodeFromNumber,
  sheetCodeNumber,
} from './sheetCode';

const ALPHABET = '0123456789ABCDEFGHJKMNPQRSTVWXYZ';
const LARGEST = 2 ** 25 - 1;
const accepted = (typed: string) => parseSheetCode(typed).code;

test.each([0, 1, 31, 32, 0x1abcde, LARGEST])('the number %i makes a code that reads back as itself', (number) => {
  const code = sheetCodeFromNumber(number);
  expect(code).toMatch(/^[0-9A-HJKMNP-TV-Z]{6}$/);
  expect(accepted(code)).toBe(code);
  expect(sheetCodeNumber(code)).toBe(number);
});

test('codes are told apart by their number: every number its own code', () => {
  const codes = new Set(Array.from({ length: 4096 }, (_, index) => sheetCodeFromNumber(index * 8191)));
  expect(codes.size).toBe(4096);
});

describe('a code as a teacher types it', () => {
  const code = sheetCodeFromNumber(0x1abcde);
  test.each([
    { name: 'lower case', typed: code.toLowerCase() },
    { name: 'spaces and dashes between', typed: ` ${code.slice(0, 3)} - ${code.slice(3)} ` },
  ])('$name: accepted as the code', ({ typed }) => {
    expect(accepted(typed)).toBe(code);
  });

  test.each([
    { name: 'O, I and L read as 0, 1 and 1', typed: 'oIKMT' },
    { name: 'L for 1, in lower case', typed: 'olkmt' },
    { name: 'Cyrillic О, К, М, Т drawn like the Latin ones', typed: 'ОIКМТ' },
  ])('$name', ({ typed }) => {
    const data = '01KMT';
    const printed = sheetCodeFromNumber([...data].reduce((value, character) => value * 32 + ALPHABET.indexOf(character), 0));
    expect(printed.slice(0, 5)).toBe(data);
    expect(accepted(typed + printed[5])).toBe(printed);
  });
});

describe('refused codes say why', () => {
  const code = sheetCodeFromNumber(0x1abcde);
  test.each([
    { typed: code.slice(0, 5), problem: { reason: 'length', length: 5 } },
    { typed: `${code}7`, problem: { reason: 'length', length: 7 } },
    { typed: ' - ', problem: { reason: 'length', length: 0 } },
    { typed: `${code.slice(0, 2)}U${code.slice(3)}`, problem: { reason: 'character', character: 'U' } },
    { typed: `${code.slice(0, 5)}*`, problem: { reason: 'character', character: '*' } },
    // Л has no Latin twin: the keyboard was left on Cyrillic.
    { typed: `Л${code.slice(1)}`, problem: { reason: 'character', character: 'Л' } },
  ])('$typed: $problem.reason', ({ typed, problem }) => {
    expect(parseSheetCode(typed)).toEqual({ problem });
  });

  test('every code with one character changed, or two swapped, fails the check', () => {
    for (const number of [0, 1, 0x1abcde, 0x0f0f0f, LARGEST]) {
      const printed = [...sheetCodeFromNumber(number)];
      const mistyped: string[] = [];
      const changed = (changes: Record<number, string>) =>
        printed.map((character, place) => changes[place] ?? character).join('');
      printed.forEach((character, place) => {
        for (const other of ALPHABET) if (other !== character) mistyped.push(changed({ [place]: other }));
        for (let later = place + 1; later < printed.length; later += 1) {
          if (printed[later] !== character) mistyped.push(changed({ [place]: printed[later], [later]: character }));
        }
      });
      for (const typed of mistyped) expect(parseSheetCode(typed), typed).toEqual({ problem: { reason: 'check' } });
    }
  });
});

test('a new code is drawn from the secure random source, its 25 highest bits', () => {
  const draw = vi.spyOn(crypto, 'getRandomValues').mockImplementation((array) => {
    (array as Uint32Array)[0] = 0xdeadbeef;
    return array;
  });
  try {
    const code: SheetCode = newSheetCode();
    expect(draw).toHaveBeenCalledOnce();
    expect(code).toBe(sheetCodeFromNumber(0xdeadbeef >>> 7));
  } finally {
    draw.mockRestore();
  }
  expect(accepted(newSheetCode())).toBeDefined();
});
