// Sign-in tokens, kept apart from the persisted state so they never travel with it. The access
// token lives in memory only: after a restart it comes back through a renewal from the stored
// refresh token.
import { removeStorageItem, writeStorageItem } from '../store/directStorage';
import { STORAGE_KEYS } from '../store';

/** One student's tokens in the student token map; an empty entry has neither. */
export interface StudentTokens {
  accessToken?: string;
  refreshToken?: string;
}

type StudentTokenMap = Record<string, StudentTokens>;

let accessToken: string | undefined;
// Which sign-in the current slots (the access token and "refreshToken") belong to. Writing either
// slot hands them to another sign-in; only a renewal gives the same sign-in new tokens.
let holder: object = {};

function handOver(): void {
  holder = {};
}

/** The sign-in whose tokens are in the current slots; a new one after every hand-over. */
export function currentHolder(): object {
  return holder;
}

export function getAccessToken(): string | undefined {
  return accessToken;
}

/** An empty value clears the token. */
export function setAccessToken(token: string | null | undefined): void {
  handOver();
  accessToken = token || undefined;
}

export function clearAccessToken(): void {
  handOver();
  accessToken = undefined;
}

export function readRefreshToken(): string | null {
  return readStorageItem(STORAGE_KEYS.refreshToken);
}

export function writeRefreshToken(token: string): void {
  handOver();
  writeStorageItem(STORAGE_KEYS.refreshToken, token);
}

export function removeRefreshToken(): void {
  handOver();
  removeStorageItem(STORAGE_KEYS.refreshToken);
}

/** New tokens for the sign-in that holds the current slots; it keeps them. */
export function renewCurrentTokens(tokens: Required<StudentTokens>): void {
  accessToken = tokens.accessToken || undefined;
  writeStorageItem(STORAGE_KEYS.refreshToken, tokens.refreshToken);
}

/** Sets the entry of `id`, replacing any old one. */
export function putStudentTokens(id: string, tokens: Required<StudentTokens>): void {
  const map = readStudentTokenMap();
  map[id] = { accessToken: tokens.accessToken, refreshToken: tokens.refreshToken };
  writeStudentTokenMap(map);
}

/** The entry of `id`, or an empty entry. */
export function getStudentTokens(id: string): StudentTokens {
  return readStudentTokenMap()[id] ?? {};
}

export function removeStudentTokens(id: string): void {
  const map = readStudentTokenMap();
  if (!(id in map)) return;
  delete map[id];
  writeStudentTokenMap(map);
}

/** Overwrites the members given of an existing entry; an `id` without an entry gets none. */
export function updateStudentTokens(id: string, tokens: StudentTokens): void {
  const map = readStudentTokenMap();
  if (!(id in map)) return;
  map[id] = { ...map[id], ...definedMembers(tokens) };
  writeStudentTokenMap(map);
}

// The map is read afresh and written whole on every operation, so it never goes stale.
function readStudentTokenMap(): StudentTokenMap {
  const text = readStorageItem(STORAGE_KEYS.studentTokens);
  if (!text) return {};
  try {
    const map: unknown = JSON.parse(text);
    // A damaged value would otherwise block every later sign-in; it counts as no entries.
    return isPlainObject(map) ? (map as StudentTokenMap) : {};
  } catch {
    return {};
  }
}

function writeStudentTokenMap(map: StudentTokenMap): void {
  writeStorageItem(STORAGE_KEYS.studentTokens, JSON.stringify(map));
}

function definedMembers(tokens: StudentTokens): StudentTokens {
  return Object.fromEntries(Object.entries(tokens).filter(([, value]) => value !== undefined));
}

function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function readStorageItem(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    // Storage that refuses access holds nothing.
    return null;
  }
}
