import { expect, test } from 'vitest';
import { requestLogLine } from '../src/requestLog.js';

const outcome = { method: 'POST', path: '/student/api', status: 200, durationMs: 12.4 };

test.each([
  { case: 'a plain answer', operationName: 'SOFTWARE_LOG', replyBody: '{"data":{"softwareLog":true}}', line: 'POST /student/api SOFTWARE_LOG 200 12ms' },
  { case: 'error codes', operationName: 'USER_LOGIN', replyBody: '{"errors":[{"extensions":{"code":"BAD_CREDENTIALS"}},{"message":"x"}]}', line: 'POST /student/api USER_LOGIN 200 12ms BAD_CREDENTIALS,ERROR' },
  { case: 'no operation name', operationName: undefined, replyBody: undefined, line: 'POST /student/api - 200 12ms' },
  { case: 'a name that would start a new line', operationName: 'X\nPOST /graduate/api FAKE 200 1ms', replyBody: undefined, line: 'POST /student/api - 200 12ms' },
  { case: 'a name that is no text', operationName: { password: 'p' }, replyBody: undefined, line: 'POST /student/api - 200 12ms' },
  { case: 'a code that is no code', operationName: 'A', replyBody: '{"errors":[{"extensions":{"code":"secret value"}}]}', line: 'POST /student/api A 200 12ms ERROR' },
  { case: 'a reply that is no JSON', operationName: 'A', replyBody: 'oops', line: 'POST /student/api A 200 12ms' },
])('$case', ({ operationName, replyBody, line }) => {
  expect(requestLogLine({ ...outcome, operationName, replyBody })).toBe(line);
});
