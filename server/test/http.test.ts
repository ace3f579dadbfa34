import { STATUS_CODES } from 'node:http';
import { connect } from 'node:net';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { DEFAULT_APP_ORIGINS } from '../src/config.js';
import { demoGraduate, demoStudents } from '../src/demoData.js';
import {
  REFRESH_ACCESS_TOKEN_V2,
  REGISTER_USER,
  SOFTWARE_LOG,
  SOFTWARE_STUDENT_LOGIN,
  SOFTWARE_USER_VERIFY_ACCESS_TOKEN,
  TEACHER_LOGIN,
  USER_LOGIN,
} from './support/operations.js';
import { signInGraduate, signInStudent } from './support/signIn.js';
import { startTestCentre, type TestCentre } from './support/testCentre.js';

let centre: TestCentre;
beforeAll(async () => {
  centre = await startTestCentre({ appOrigins: [...DEFAULT_APP_ORIGINS, 'https://centre.example'] });
});
afterAll(() => centre.close());

const studentLogin = JSON.stringify({
  operationName: 'SOFTWARE_STUDENT_LOGIN',
  variables: { input: { studentCode: demoStudents[0].code, softwareCode: 'ZINTARO_MATH' } },
  query: SOFTWARE_STUDENT_LOGIN,
});

describe('browser origins', () => {
  test.each([
    { origin: 'zintaro://app.localhost', allowed: true },
    { origin: 'https://app.localhost', allowed: true },
    { origin: 'https://centre.example', allowed: true },
    { origin: 'http://127.0.0.1:4173', allowed: true },
    { origin: 'http://localhost:5173', allowed: true },
    { origin: 'http://127.0.0.1', allowed: true },
    { origin: 'zintaro://app.localhost.example.org', allowed: false },
    { origin: 'http://app.localhost', allowed: false },
    { origin: 'https://127.0.0.1:4173', allowed: false },
    { origin: 'http://127.0.0.1.evil.example', allowed: false },
    { origin: 'http://127.0.0.1:4173@evil.example', allowed: false },
    { origin: 'https://evil.example', allowed: false },
    { origin: 'null', allowed: false },
  ])('$origin may call: $allowed', async ({ origin, allowed }) => {
    const preflight = await fetch(`${centre.url}/student/api`, {
      method: 'OPTIONS',
      headers: { origin, 'access-control-request-method': 'POST', 'access-control-request-headers': 'authorization,content-type' },
    });
    const request = await centre.post('/student/api', studentLogin, { origin, authorization: 'Bearer2 guestpupil' });
    if (allowed) {
      expect(preflight.status).toBe(204);
      expect(preflight.headers.get('access-control-allow-origin')).toBe(origin);
      expect(preflight.headers.get('access-control-allow-headers')).toMatch(/authorization/);
      expect(preflight.headers.get('access-control-allow-methods')).toMatch(/POST/);
      expect(request.status).toBe(200);
      expect(request.headers.get('access-control-allow-origin')).toBe(origin);
      expect(request.headers.get('access-control-allow-credentials')).toBe('true');
    } else {
      for (const answer of [preflight, request]) {
        expect(answer.status).toBe(403);
        expect(answer.headers.get('access-control-allow-origin')).toBeNull();
      }
      expect(centre.lines).toContain(`refused origin ${JSON.stringify(origin)}`);
    }
  });

  test('a request from no page at all gets no origin headers', async () => {
    const answer = await centre.post('/student/api', studentLogin, { authorization: 'Bearer2 guestpupil' });
    expect(answer.status).toBe(200);
    expect(answer.headers.get('access-control-allow-origin')).toBeNull();
  });
});

describe('bad requests get an error answer and the server goes on', () => {
  test.each([
    { case: 'a body that is not JSON', body: '{"query": ', status: 400, code: 'BAD_REQUEST' },
    { case: 'no query and no hash', body: '{"variables": {}}', status: 400, code: 'BAD_REQUEST' },
    { case: 'a query that does not parse', body: '{"query": "mutation {"}', status: 400, code: 'GRAPHQL_PARSE_FAILED' },
    { case: 'an unknown field', body: '{"query": "query { everything }"}', status: 400, code: 'GRAPHQL_VALIDATION_FAILED' },
    {
      case: 'a variable of the wrong type',
      body: JSON.stringify({ query: SOFTWARE_LOG, variables: { input: { exercise: 'addition', wrong: 'many', correct: 1, spentMinutes: 1 } } }),
      status: 400,
      code: 'BAD_USER_INPUT',
    },
    {
      case: 'a missing member of an input',
      body: JSON.stringify({ query: TEACHER_LOGIN, variables: { input: { username: 'a@b.c', password: 'x' } } }),
      status: 400,
      code: 'BAD_USER_INPUT',
    },
    { case: 'a body over a megabyte', body: JSON.stringify({ query: 'x'.repeat(1024 * 1024) }), status: 413, code: 'BAD_REQUEST' },
    {
      case: 'a number too large for an Int',
      body: JSON.stringify({ query: SOFTWARE_LOG, variables: { input: { exercise: 'addition', wrong: 2 ** 40, correct: 1, spentMinutes: 1 } } }),
      status: 400,
      code: 'BAD_USER_INPUT',
    },
  ])('$case: $status $code', async ({ body, status, code }) => {
    const answer = await centre.post('/student/api', body, { authorization: 'Bearer2 guestpupil' });
    expect(answer.status).toBe(status);
    const reply = (await answer.json()) as { errors: { extensions: { code: string } }[] };
    expect(reply.errors[0].extensions.code).toBe(code);
    const next = await centre.post('/student/api', studentLogin, { authorization: 'Bearer2 guestpupil' });
    expect(next.status).toBe(200);
  });

  test.each([
    { target: '//[', status: 400 },
    { target: '/student/api/../../etc/passwd', status: 404 },
  ])('the raw request target $target is answered $status', async ({ target, status }) => {
    const head = await new Promise<string>((resolve, reject) => {
      const socket = connect(centre.port, '127.0.0.1', () => socket.end(`GET ${target} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n`));
      let text = '';
      socket.on('data', (chunk) => (text += chunk.toString()));
      socket.on('end', () => resolve(text.split('\r\n')[0]));
      socket.on('error', reject);
    });
    expect(head).toBe(`HTTP/1.1 ${status} ${STATUS_CODES[status]}`);
    expect((await centre.post('/student/api', studentLogin, { authorization: 'Bearer2 guestpupil' })).status).toBe(200);
  });

  test('a client that hangs up halfway through its body leaves the server answering', async () => {
    await new Promise<void>((resolve, reject) => {
      const socket = connect(centre.port, '127.0.0.1', () => {
        socket.write('POST /student/api HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 1000\r\n\r\n{"query":');
        setTimeout(() => socket.destroy(), 50);
      });
      socket.on('close', () => resolve());
      socket.on('error', reject);
    });
    expect((await centre.post('/student/api', studentLogin, { authorization: 'Bearer2 guestpupil' })).status).toBe(200);
  });

  test.each(['/', '/student', '/student/api/extra', '/__test/outbox'])('%s is not served', async (path) => {
    expect((await centre.post(path, studentLogin)).status).toBe(404);
  });

  test('a form post is refused before anything runs', async () => {
    const answer = await fetch(`${centre.url}/graduate/api`, {
      method: 'POST',
      headers: { 'content-type': 'text/plain', authorization: 'Bearer2 guestpupil' },
      body: JSON.stringify({ query: REGISTER_USER, variables: { username: 'csrf@zintaro.example', password: 'long-enough', name: 'X' } }),
    });
    expect(answer.status).toBe(400);
    expect(centre.services.accounts.graduateByEmail('csrf@zintaro.example')).toBeNull();
  });
});

test('a fault inside the server is logged and answered without its details', async () => {
  const { accessToken } = await signInStudent(centre, demoStudents[1].code);
  centre.services.db.exec('ALTER TABLE activity_log RENAME TO activity_log_away');
  try {
    const answer = await centre.call('student', SOFTWARE_LOG, { input: { exercise: 'addition', wrong: 0, correct: 1, spentMinutes: 1 } }, { token: accessToken });
    expect(answer.body.errors).toEqual([{ message: 'Internal server error', extensions: { code: 'INTERNAL_SERVER_ERROR' } }]);
    expect(centre.lines.some((line) => line.startsWith('internal error:') && line.includes('activity_log'))).toBe(true);
  } finally {
    centre.services.db.exec('ALTER TABLE activity_log_away RENAME TO activity_log');
  }
});

describe('the log', () => {
  test('has one line per request with the operation, status, time and error codes', async () => {
    const before = centre.lines.length;
    await centre.call('student', SOFTWARE_USER_VERIFY_ACCESS_TOKEN);
    expect(centre.lines.slice(before)).toEqual([
      expect.stringMatching(/^POST \/student\/api SOFTWARE_USER_VERIFY_ACCESS_TOKEN 200 \d+ms INVALID_TOKEN$/),
    ]);
  });

  test('never holds a password, a token or a query string, whatever the request carries', async () => {
    const canaryPassword = 'Canary-Password-7731';
    const canaryToken = 'CanaryToken_1234567890abcdefghijklmnopqrstu';
    const tokens = await signInGraduate(centre, demoGraduate.email, demoGraduate.password);
    const start = centre.lines.length;

    await centre.call('graduate', USER_LOGIN, { input: { params: { username: demoGraduate.email, password: canaryPassword }, userInfo: {} } });
    await centre.call('graduate', REGISTER_USER, { username: 'canary@zintaro.example', password: canaryPassword, name: 'Canary' });
    await centre.call('student', TEACHER_LOGIN, { input: { username: 'x@y.z', password: canaryPassword, softwareCode: 1 } });
    await centre.call('student', SOFTWARE_USER_VERIFY_ACCESS_TOKEN, {}, { token: canaryToken });
    await centre.call('student', REFRESH_ACCESS_TOKEN_V2, { refreshToken: canaryToken }, { token: null });
    await centre.call('graduate', REFRESH_ACCESS_TOKEN_V2, { refreshToken: tokens.refreshToken }, { token: tokens.accessToken });
    await centre.post('/student/api', `{"password": "${canaryPassword}", "broken`, { authorization: `Bearer2 ${canaryToken}` });
    await fetch(`${centre.url}/student/api?query=${encodeURIComponent(SOFTWARE_USER_VERIFY_ACCESS_TOKEN)}&extensions=${canaryToken}`, {
      headers: { authorization: `Bearer2 ${canaryToken}`, 'apollo-require-preflight': 'true' },
    });

    const written = centre.lines.slice(start);
    expect(written.length).toBeGreaterThanOrEqual(8);
    for (const secret of [canaryPassword, canaryToken, tokens.accessToken, tokens.refreshToken, demoGraduate.password]) {
      expect(written.join('\n')).not.toContain(secret);
    }
  });
});
