import { STORAGE_KEYS } from '../store';
import {
  clearAccessToken,
  getAccessToken,
  getStudentTokens,
  putStudentTokens,
  removeStudentTokens,
  setAccessToken,
  updateStudentTokens,
} from './tokenStore';

const storedMap = () => localStorage.getItem(STORAGE_KEYS.studentTokens);

beforeEach(() => {
  localStorage.clear();
  clearAccessToken();
});

test.each([
  { stored: null, case: 'absent' },
  { stored: 'not json', case: 'damaged' },
  { stored: '["s1"]', case: 'not an object' },
])('a student token map that is $case counts as empty; the first put creates it', ({ stored }) => {
  if (stored !== null) localStorage.setItem(STORAGE_KEYS.studentTokens, stored);

  expect(getStudentTokens('s1')).toEqual({});
  updateStudentTokens('s1', { accessToken: 'a1' });
  removeStudentTokens('s1');
  expect(storedMap()).toBe(stored);

  putStudentTokens('s1', { accessToken: 'a1', refreshToken: 'r1' });
  expect(JSON.parse(storedMap()!)).toEqual({ s1: { accessToken: 'a1', refreshToken: 'r1' } });
});

test.each([
  {
    operation: 'put replaces both tokens',
    change: () => putStudentTokens('s1', { accessToken: 'a2', refreshToken: 'r2' }),
    s1: { accessToken: 'a2', refreshToken: 'r2' },
  },
  {
    operation: 'update overwrites only the members given',
    change: () => updateStudentTokens('s1', { refreshToken: 'r2' }),
    s1: { accessToken: 'a1', refreshToken: 'r2' },
  },
  {
    operation: 'update of an id without an entry writes nothing',
    change: () => updateStudentTokens('s3', { accessToken: 'a3', refreshToken: 'r3' }),
    s1: { accessToken: 'a1', refreshToken: 'r1' },
  },
  { operation: 'remove deletes the entry', change: () => removeStudentTokens('s1'), s1: undefined },
])('$operation; other entries stay', ({ change, s1 }) => {
  putStudentTokens('s1', { accessToken: 'a1', refreshToken: 'r1' });
  putStudentTokens('s2', { accessToken: 'b1', refreshToken: 'q1' });

  change();

  // Read back from storage, as the next operation (or the next run) sees it.
  expect(JSON.parse(storedMap()!)).toEqual({
    ...(s1 && { s1 }),
    s2: { accessToken: 'b1', refreshToken: 'q1' },
  });
});

test.each([
  { value: 'token-1', held: 'token-1' },
  { value: '', held: undefined },
  { value: null, held: undefined },
])('setting the access token to $value holds $held, in memory only', ({ value, held }) => {
  setAccessToken('earlier');
  setAccessToken(value);

  expect(getAccessToken()).toBe(held);
  expect(Object.values({ ...localStorage })).not.toContain('token-1');
});
