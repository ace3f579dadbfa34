import { createHash } from 'node:crypto';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { demoStudents } from '../src/demoData.js';
import { SOFTWARE_STUDENT_LOGIN } from './support/operations.js';
import { startTestCentre, type TestCentre } from './support/testCentre.js';

const sha256 = (text: string) => createHash('sha256').update(text).digest('hex');
const variables = { input: { studentCode: demoStudents[0].code, softwareCode: 'ZINTARO_MATH' } };
const persisted = (text: string) => ({ persistedQuery: { version: 1, sha256Hash: sha256(text) } });
const succeeded = (answer: Awaited<ReturnType<TestCentre['call']>>) =>
  answer.body.data?.softwareStudentLoginV2?.status === 'success';

describe('with persisted queries on', () => {
  let centre: TestCentre;
  beforeAll(async () => {
    centre = await startTestCentre();
  });
  afterAll(() => centre.close());

  test('a hash is unknown until sent once with its text, then it stands for the text', async () => {
    const call = (withoutQuery: boolean) =>
      centre.call('student', SOFTWARE_STUDENT_LOGIN, variables, { extensions: persisted(SOFTWARE_STUDENT_LOGIN), withoutQuery });

    const unknown = await call(true);
    expect(unknown.status).toBe(200);
    expect(unknown.body.errors).toEqual([
      { message: 'PersistedQueryNotFound', extensions: { code: 'PERSISTED_QUERY_NOT_FOUND' } },
    ]);
    expect(succeeded(await call(false))).toBe(true);
    expect(succeeded(await call(true))).toBe(true);
  });

  test('each endpoint keeps its own queries', async () => {
    const text = SOFTWARE_STUDENT_LOGIN.replace('lastName', 'lastName\n        code');
    expect(succeeded(await centre.call('student', text, variables, { extensions: persisted(text) }))).toBe(true);
    const elsewhere = await centre.call('graduate', text, variables, { extensions: persisted(text), withoutQuery: true });
    expect(centre.codeOf(elsewhere)).toBe('PERSISTED_QUERY_NOT_FOUND');
  });

  test('a hash that is not the text\'s is refused and not remembered', async () => {
    const text = SOFTWARE_STUDENT_LOGIN.replace('firstName', 'firstName\n        id');
    const wrong = { persistedQuery: { version: 1, sha256Hash: sha256(text + ' ') } };
    const answer = await centre.call('student', text, variables, { extensions: wrong });
    expect(answer.status).toBe(400);
    expect(answer.body.errors?.[0].message).toBe('provided sha does not match query');
    const later = await centre.call('student', text, variables, { extensions: wrong, withoutQuery: true });
    expect(centre.codeOf(later)).toBe('PERSISTED_QUERY_NOT_FOUND');
  });
});

describe('with persisted queries off', () => {
  let centre: TestCentre;
  beforeAll(async () => {
    centre = await startTestCentre({ persistedQueries: false });
  });
  afterAll(() => centre.close());

  test.each([
    { case: 'a hash alone', withoutQuery: true },
    { case: 'a hash with its text', withoutQuery: false },
  ])('$case is answered PERSISTED_QUERY_NOT_SUPPORTED', async ({ withoutQuery }) => {
    const answer = await centre.call('student', SOFTWARE_STUDENT_LOGIN, variables, {
      extensions: persisted(SOFTWARE_STUDENT_LOGIN),
      withoutQuery,
    });
    expect(answer.body.errors).toEqual([
      { message: 'PersistedQueryNotSupported', extensions: { code: 'PERSISTED_QUERY_NOT_SUPPORTED' } },
    ]);
  });

  test('the text alone is answered', async () => {
    expect(succeeded(await centre.call('student', SOFTWARE_STUDENT_LOGIN, variables))).toBe(true);
  });
});
