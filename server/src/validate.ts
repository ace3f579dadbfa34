// Checks of every value a request brings; a value that fails is refused as BAD_USER_INPUT.
import { fail } from './errors.js';

export const SOFTWARE_CODE = 'ZINTARO_MATH';

export const PROGRAM_KEYS = [
  'addition',
  'additionAndSubtraction',
  'finger',
  'multiplicationAndDivision',
  'addition10',
  'humanCalendar',
] as const;

// The e-mail form the program's own forms accept: a local part of letters, digits and the usual
// symbols, and dot-separated labels that neither begin nor end with a hyphen.
const EMAIL = /^[A-Za-z0-9`.!#$%&'*+/=?^_{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$/;
// Control characters, line and paragraph separators, and the invisible format characters (bidirectional
// overrides and isolates, zero-width spaces and joiners, byte-order marks) that make a text show other
// than it is.
const CONTROL_OR_INVISIBLE = /[\p{Cc}\p{Cf}\p{Zl}\p{Zp}]/u;

function bounded(field: string, value: string, max: number): string {
  if (value.length > max) throw fail('BAD_USER_INPUT', `${field} is longer than ${max} characters.`);
  return value;
}

export function email(field: string, value: string): string {
  const trimmed = bounded(field, value, 254).trim();
  if (!EMAIL.test(trimmed)) throw fail('BAD_USER_INPUT', `${field} is not a valid e-mail address.`);
  return trimmed.toLowerCase();
}

/** A password being set: long enough to be worth hashing, short enough to hash quickly. */
export function newPassword(field: string, value: string): string {
  bounded(field, value, 128);
  if (value.length < 8) throw fail('BAD_USER_INPUT', `${field} must have at least 8 characters.`);
  return value;
}

/** A password being tried: its rules are not told to whoever guesses. */
export function passwordAttempt(field: string, value: string): string {
  bounded(field, value, 128);
  if (value.length === 0) throw fail('BAD_USER_INPUT', `${field} is empty.`);
  return value;
}

export function personName(field: string, value: string): string {
  const trimmed = bounded(field, value, 100).trim();
  if (trimmed.length === 0) throw fail('BAD_USER_INPUT', `${field} is empty.`);
  if (CONTROL_OR_INVISIBLE.test(trimmed)) throw fail('BAD_USER_INPUT', `${field} holds control or invisible characters.`);
  return trimmed;
}

export function studentCode(value: string): string {
  if (!/^\d{6}$/.test(value)) throw fail('BAD_USER_INPUT', 'studentCode must be six digits.');
  return value;
}

/** A code typed by a person: any short text; whether it is right is for the caller to say. */
export function typedCode(field: string, value: string): string {
  return bounded(field, value, 32).trim();
}

export function softwareCode(value: string): string {
  if (!/^[A-Z0-9_]{1,64}$/.test(value)) throw fail('BAD_USER_INPUT', 'softwareCode is malformed.');
  return value;
}

export function identifier(field: string, value: string): string {
  if (!/^[A-Za-z0-9_-]{1,64}$/.test(value)) throw fail('BAD_USER_INPUT', `${field} is malformed.`);
  return value;
}

export function optionalText(field: string, value: string | null | undefined, max: number): string | null {
  if (value === null || value === undefined) return null;
  bounded(field, value, max);
  if (CONTROL_OR_INVISIBLE.test(value)) throw fail('BAD_USER_INPUT', `${field} holds control or invisible characters.`);
  return value;
}

export function tokenText(field: string, value: string): string {
  return bounded(field, value, 512);
}

export interface ActivityLogEntry {
  exercise: string;
  wrong: number;
  correct: number;
  spentMinutes: number;
}

export function activityLogEntry(input: ActivityLogEntry): ActivityLogEntry {
  if (!(PROGRAM_KEYS as readonly string[]).includes(input.exercise)) {
    throw fail('BAD_USER_INPUT', 'exercise is not a program of this software.');
  }
  for (const field of ['wrong', 'correct'] as const) {
    if (input[field] < 0 || input[field] > 100_000) throw fail('BAD_USER_INPUT', `${field} is out of range.`);
  }
  if (!Number.isFinite(input.spentMinutes) || input.spentMinutes < 0 || input.spentMinutes > 24 * 60) {
    throw fail('BAD_USER_INPUT', 'spentMinutes is out of range.');
  }
  return input;
}
