// The random source of a sheet, made from its code, so that the same code and rows give the same
// problems on any machine, today or in a year. Changing anything here changes every sheet a code
// already stands for; the pinned sheets of sheetRandom.test tell when that happens.
//
// The generator is xoshiro128** 1.1 (Blackman and Vigna): 128 bits of state, its published
// reference output and jump. A code's number (0 to 2²⁵ - 1) fills the four state words through
// SplitMix32: word k is MurmurHash3's 32-bit finaliser of number + k × 0x9E3779B9, k = 1 to 4,
// which never gives four zeros. Row r draws from that state after r jumps of 2⁶⁴ steps each, so
// rows never share a number and adding a row leaves the rows before it as they were. A draw in
// [0, 1) takes two outputs, 27 and 26 of their high bits, as Math.random's 53 bits do.
import type { RandomSource } from '../exercises/generators';
import { type SheetCode, sheetCodeNumber } from './sheetCode';

const GOLDEN_GAMMA = 0x9e3779b9;
const JUMP = [0x8764000b, 0xf542d2d3, 0x6fa035c3, 0x77f2db5b] as const;

const rotateLeft = (x: number, k: number) => ((x << k) | (x >>> (32 - k))) >>> 0;

/** MurmurHash3's finaliser: every bit of x reaches every bit of the result. */
function mix32(x: number): number {
  let z = x >>> 0;
  z = Math.imul(z ^ (z >>> 16), 0x85ebca6b);
  z = Math.imul(z ^ (z >>> 13), 0xc2b2ae35);
  return (z ^ (z >>> 16)) >>> 0;
}

export class Xoshiro128StarStar {
  private readonly state: Uint32Array;

  constructor(state: readonly number[]) {
    this.state = Uint32Array.from(state);
  }

  /** The next 32-bit output. */
  next(): number {
    const s = this.state;
    const result = Math.imul(rotateLeft(Math.imul(s[1], 5) >>> 0, 7), 9) >>> 0;
    const t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotateLeft(s[3], 11);
    return result;
  }

  /** Moves on as 2⁶⁴ calls of next() would. */
  jump(): void {
    const jumped = new Uint32Array(4);
    for (const word of JUMP) {
      for (let bit = 0; bit < 32; bit += 1) {
        if ((word >>> bit) & 1) for (let k = 0; k < 4; k += 1) jumped[k] ^= this.state[k];
        this.next();
      }
    }
    this.state.set(jumped);
  }

  copy(): Xoshiro128StarStar {
    return new Xoshiro128StarStar([...this.state]);
  }

  /** A number in [0, 1) with 53 random bits. */
  nextDouble(): number {
    const high = this.next() >>> 5;
    const low = this.next() >>> 6;
    return (high * 2 ** 26 + low) / 2 ** 53;
  }
}

/** The generator a code starts from, before any jump. */
export function codeGenerator(code: SheetCode): Xoshiro128StarStar {
  const number = sheetCodeNumber(code);
  return new Xoshiro128StarStar([1, 2, 3, 4].map((k) => mix32(number + Math.imul(k, GOLDEN_GAMMA))));
}

/** The random source of each row of a sheet, by its index from 0. */
export type RowRandom = (row: number) => RandomSource;

export function sheetRandom(code: SheetCode): RowRandom {
  // Rows are asked for in order: each row's start is kept, so the next is one jump away.
  const starts = [codeGenerator(code)];
  return (row) => {
    while (starts.length <= row) {
      const next = starts[starts.length - 1].copy();
      next.jump();
      starts.push(next);
    }
    const generator = starts[row].copy();
    return () => generator.nextDouble();
  };
}
