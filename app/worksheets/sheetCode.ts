// The sheet code printed on every worksheet: six characters of Crockford's base 32 (digits and
// capitals without I, L, O and U, so none is taken for another). The first five carry a number
// of 25 bits that seeds the sheet's problems (sheetRandom); the sixth is a check character that
// makes the six values, each times α to the power of its place (1 to 6), sum to zero in GF(32)
// (polynomial x⁵ + x² + 1). A code with one character wrong, or with two characters swapped, never
// passes the check, so a mistyped code is refused instead of printing another sheet.

const ALPHABET = '0123456789ABCDEFGHJKMNPQRSTVWXYZ';
const SHEET_CODE_LENGTH = 6;
const DATA_LENGTH = SHEET_CODE_LENGTH - 1;
const DATA_BITS = 5 * DATA_LENGTH;

/** Six characters of the alphabet that pass the check: only the functions below make one. */
export type SheetCode = string & { readonly sheetCode: unique symbol };

/** Why a typed code was refused. */
export type SheetCodeProblem =
  | { readonly reason: 'length'; readonly length: number }
  | { readonly reason: 'character'; readonly character: string }
  | { readonly reason: 'check' };

export type ParsedSheetCode =
  | { readonly code: SheetCode; readonly problem?: undefined }
  | { readonly code?: undefined; readonly problem: SheetCodeProblem };

/**
 * Crockford's readings of the letters left out (O is zero, I and L are one), and the Cyrillic
 * capitals drawn like a Latin one, typed when the keyboard is set to Mongolian or Kazakh.
 */
const LOOK_ALIKES: Readonly<Record<string, string>> = {
  O: '0',
  I: '1',
  L: '1',
  А: 'A',
  В: 'B',
  Е: 'E',
  К: 'K',
  М: 'M',
  Н: 'H',
  О: '0',
  Р: 'P',
  С: 'C',
  Т: 'T',
  Х: 'X',
};

/** x times α in GF(32), α being x, reduced by x⁵ + x² + 1. */
function timesAlpha(x: number): number {
  const shifted = x << 1;
  return shifted & 0b100000 ? shifted ^ 0b100101 : shifted;
}

function timesAlphaToThe(x: number, power: number): number {
  let product = x;
  for (let step = 0; step < power; step += 1) product = timesAlpha(product);
  return product;
}

/** The sum over the values of Σ value × α^(place + 1); the check makes it zero. */
function weightedSum(values: readonly number[]): number {
  return values.reduce((sum, value, place) => sum ^ timesAlphaToThe(value, place + 1), 0);
}

/** The value v with v × α⁶ equal to the data's sum; α³¹ is 1, so dividing by α⁶ is α²⁵ times. */
function checkValue(data: readonly number[]): number {
  return timesAlphaToThe(weightedSum(data), 31 - SHEET_CODE_LENGTH);
}

function codeOf(data: readonly number[]): SheetCode {
  return [...data, checkValue(data)].map((value) => ALPHABET[value]).join('') as SheetCode;
}

/** The number a code carries, 0 to 2²⁵ - 1. */
export function sheetCodeNumber(code: SheetCode): number {
  let number = 0;
  for (const character of code.slice(0, DATA_LENGTH)) number = number * 32 + ALPHABET.indexOf(character);
  return number;
}

/** The code that carries `number` (its 25 lowest bits). */
export function sheetCodeFromNumber(number: number): SheetCode {
  const data = Array.from({ length: DATA_LENGTH }, (_, place) => (number >>> (5 * (DATA_LENGTH - 1 - place))) & 31);
  return codeOf(data);
}

/** A new code for a new sheet, from the secure random source. */
export function newSheetCode(): SheetCode {
  const [draw] = crypto.getRandomValues(new Uint32Array(1));
  return sheetCodeFromNumber(draw >>> (32 - DATA_BITS));
}

/**
 * A code as a teacher types it: lower case, spaces and dashes are fine, and O, I and L are read as
 * the digits they look like. Anything else that is wrong is named.
 */
export function parseSheetCode(typed: string): ParsedSheetCode {
  const characters = [...typed.toUpperCase().replace(/[\s-]/g, '')].map((character) => LOOK_ALIKES[character] ?? character);
  const stranger = characters.find((character) => !ALPHABET.includes(character));
  if (stranger !== undefined) return { problem: { reason: 'character', character: stranger } };
  if (characters.length !== SHEET_CODE_LENGTH) return { problem: { reason: 'length', length: characters.length } };
  const values = characters.map((character) => ALPHABET.indexOf(character));
  if (weightedSum(values) !== 0) return { problem: { reason: 'check' } };
  return { code: characters.join('') as SheetCode };
}
