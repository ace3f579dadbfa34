import { APP_CENTRE_ORIGIN, demoStudents, expect, test } from './centre';

const [student] = demoStudents;

/** Sends one operation from the page, the way the app's transport does. */
function sendFromPage(page: import('@playwright/test').Page, path: string, body: unknown, token: string) {
  return page.evaluate(
    async ([url, payload, authorization]) => {
      const response = await fetch(url, {
        method: 'POST',
        credentials: 'include',
        headers: { accept: '*/*', 'content-type': 'application/json', authorization },
        body: JSON.stringify(payload),
      });
      return { status: response.status, body: await response.json() };
    },
    [`${APP_CENTRE_ORIGIN}${path}`, body, `Bearer2 ${token}`] as const,
  );
}

test("the page's requests for the app's server reach this worker's centre", async ({ page, centre }) => {
  await page.goto('/');
  const { accessToken } = await centre.studentTokens(student.code);

  const logged = await sendFromPage(
    page,
    '/student/api',
    {
      operationName: 'SOFTWARE_LOG',
      variables: { input: { exercise: 'addition', wrong: 0, correct: 1, spentMinutes: 1.25 } },
      query: 'mutation SOFTWARE_LOG($input: SoftwareLogInput2!) {\n  softwareLog(input: $input)\n}',
    },
    accessToken,
  );

  expect(logged).toEqual({ status: 200, body: { data: { softwareLog: true } } });
  expect(await centre.activityLog()).toEqual([
    expect.objectContaining({ accountKind: 'student', accountId: student.id, exercise: 'addition', spentMinutes: 1.25 }),
  ]);
  expect(centre.log().join('\n')).not.toContain(accessToken);
});

test('every test starts from the demo data', async ({ centre }) => {
  expect(await centre.activityLog()).toEqual([]);
  expect(await centre.outbox()).toEqual([]);
});
