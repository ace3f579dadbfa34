import { describe, expect, inject, it } from 'vitest';
import { drawnProgramForTheBlock } from './hostRun';
import { takeEscapes, testNetwork } from './testNetwork';

const display = inject('display');

describe("the real-host tests' network", () => {
  const program = drawnProgramForTheBlock(display);

  it("sends the app's centre address to this file's centre and lets nothing else out", async () => {
    const { centre } = await testNetwork();
    const outcomes = await program.run.driver.executeAsyncScript<string[]>(
      `const done = arguments[arguments.length - 1];
       const outcome = (request) => request.then((r) => String(r.status), () => 'failed');
       Promise.all([
         outcome(fetch('http://127.0.0.1:4000/student/api', {
           method: 'POST',
           headers: { 'content-type': 'application/json' },
           body: JSON.stringify({ query: '{ __typename }' }),
         })),
         outcome(fetch('http://localhost:4000/student/api')),
         outcome(fetch('http://127.0.0.1:4010/elsewhere')),
         outcome(fetch('https://example.org/')),
       ]).then(done);`,
    );
    // The refusals carry no CORS headers, so the page sees each as a failed request.
    expect(outcomes).toEqual([expect.not.stringMatching(/failed/), 'failed', 'failed', 'failed']);
    // The centre writes its log line once it has answered.
    await expect.poll(() => centre.lines).toContainEqual(expect.stringMatching(/^POST \/student\/api /));
    expect(takeEscapes().sort()).toEqual([
      'CONNECT example.org:443',
      'GET http://127.0.0.1:4010/elsewhere',
      'GET http://localhost:4000/student/api',
    ]);
  });
});
