// Sign-in tokens, kept apart from the persisted state so they never travel with it. The access
// token and the pending student id live in memory only: after a restart the access token comes
// back through a renewal from the stored refresh token.
import { removeStorageItem, writeStorageItem } from '../store/directStorage';
import { STORAGE_KEYS } from '../store';

/** One student's tokens in the student token map; an empty entry has neither. */
export interface StudentTokens {
  accessToken?: string;
  refreshToken?: string;
}

type StudentTokenMap = Record<string, StudentTokens>;

let accessToken: string | undefined;
let pendingStudentId: string | undefined;

export function getAccessToken(): string | undefined {
  return accessToken;
}

/** An empty value clears the token. */
export function setAccessToken(token: string | null | undefined): void {
  accessToken = token || undefined;
}

export function clearAccessToken(): void {
  accessToken = undefined;
}

export function readRefreshToken(): string | null {
  return readStorageItem(STORAGE_KEYS.refreshToken);
}

export function writeRefreshToken(token: string): void {
  writeStorageItem(STORAGE_KEYS.refreshToken, token);
}

export function removeRefreshToken(): void {
  removeStorageItem(STORAGE_KEYS.refreshToken);
}

/** The student whose tokens are in use while nobody is signed in (during a student's removal). */
export function setPendingStudentId(id: string): void {
  pendingStudentId = id;
}

export function getPendingStudentId(): string | undefined {
  return pendingStudentId;
}

export function clearPendingStudentId(): void {
  pendingStudentId = undefined;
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
