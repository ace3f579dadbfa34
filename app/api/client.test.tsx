import { ApolloError, useApolloClient } from '@apollo/client';
import { act, render } from '@testing-library/react';
import { createHash } from 'node:crypto';
import { Provider } from 'react-redux';
import {
  addStudent,
  changeLanguage,
  changeMode,
  changeUser,
  removeStudent,
  showMsg,
  userLogout,
  type Mode,
  type StudentRecord,
  type UserRecord,
} from '../store';
import { beginSession, endSession, pickStudent } from './accounts/session';
import { ApiClientProvider } from './ApiClientScope';
import { createApiClient, createApiRun, type ApiClient, type ApiRun } from './client';
import { presentationOf } from './errorPresenter';
import { studentIdentity } from './identity';
import { NOTIFICATIONS, READ_NOTIFICATION, SOFTWARE_LOG } from './operations';
import { apiSettings } from './settings';
import { errorReply, held, makeTestStore, scriptedFetch, type Script, type ScriptedReply } from './testing/scriptedFetch';
import {
  clearAccessToken,
  getAccessToken,
  getStudentTokens,
  putStudentTokens,
  readRefreshToken,
  setAccessToken,
  writeRefreshToken,
} from './tokenStore';

const STUDENT_URL = `${apiSettings.studentEndpoint}/api`;
const GRADUATE_URL = `${apiSettings.graduateEndpoint}/api`;
const FALLBACK = `Bearer2 ${apiSettings.fallbackToken}`;

const ana: StudentRecord = {
  id: 's1',
  code: '123456',
  firstName: 'Ana',
  lastName: 'Bold',
  fullName: 'Ana Bold',
  loggedIn: true,
  character: 2,
};
const bat: StudentRecord = { ...ana, id: 's2', code: '654321', firstName: 'Bat', fullName: 'Bat Bold' };
const teacher: UserRecord = { id: 's1', fullName: 'Teacher Tuya', loggedIn: true };

const logRun = (correct: number) => ({
  mutation: SOFTWARE_LOG,
  variables: { input: { exercise: 'addition' as const, wrong: 0, correct, spentMinutes: 1.5 } },
});
const logged = { json: { data: { softwareLog: true } } };

beforeEach(() => {
  localStorage.clear();
  clearAccessToken();
});

function setUp(script: Script, { run = createApiRun(), mode = 'student' as Mode } = {}) {
  const store = makeTestStore();
  store.dispatch(changeMode(mode));
  const server = scriptedFetch(script);
  const endpoint = mode === 'graduated' ? apiSettings.graduateEndpoint : apiSettings.studentEndpoint;
  const client = createApiClient({ endpoint, store, run, fetch: server.fetch });
  return { store, client, run, ...server };
}

/** Ana signed in on a device that also keeps Bat; both have tokens in the map. */
function keepStudentsWithAnaSignedIn(store: ReturnType<typeof makeTestStore>) {
  store.dispatch(addStudent(bat));
  store.dispatch(addStudent(ana));
  store.dispatch(changeUser(ana));
  putStudentTokens('s1', { accessToken: 'access-ana', refreshToken: 'refresh-ana' });
  putStudentTokens('s2', { accessToken: 'access-bat', refreshToken: 'refresh-bat' });
  writeRefreshToken('refresh-ana');
}

function track(promise: Promise<unknown>) {
  const state = { settled: false };
  promise.then(
    () => (state.settled = true),
    () => (state.settled = true),
  );
  return state;
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 50));
const isRenewal = (request: { body: Record<string, unknown> }) => request.body.operationName === 'REFRESH_ACCESS_TOKEN_V2';
const sha256 = (text: string) => createHash('sha256').update(text).digest('hex');

describe('persisted queries', () => {
  const notFound: [string, ScriptedReply][] = [
    ['the code', errorReply('PERSISTED_QUERY_NOT_FOUND')],
    ['the message', { json: { errors: [{ message: 'PersistedQueryNotFound' }] } }],
    ['the body of a failed reply', errorReply('PERSISTED_QUERY_NOT_FOUND', 400)],
  ];

  test.each(notFound)(
    'the first try carries only the hash; "not found" in %s brings the text and the hash of exactly that text',
    async (_, answer) => {
      const digest = vi.spyOn(crypto.subtle, 'digest');
      const known = new Set<unknown>();
      const { client, requests } = setUp((request) => {
        const { persistedQuery } = request.body.extensions as { persistedQuery: unknown };
        if (request.body.query) known.add(JSON.stringify(persistedQuery));
        return known.has(JSON.stringify(persistedQuery))
          ? { json: { data: { readNotification: { id: '7', __typename: 'Notification' } } } }
          : answer;
      });

      const result = await client.mutate({ mutation: READ_NOTIFICATION, variables: { notificationId: '7' } });

      expect(result.data).toEqual({ readNotification: { id: '7', __typename: 'Notification' } });
      const [hashOnly, withText] = requests;
      expect(Object.keys(hashOnly.body)).toEqual(['operationName', 'variables', 'extensions']);
      expect(Object.keys(withText.body)).toEqual(['operationName', 'variables', 'extensions', 'query']);
      expect(withText.body).toMatchObject({ operationName: 'READ_NOTIFICATION', variables: { notificationId: '7' } });
      // The standard printed form, with __typename asked below the root field.
      expect(withText.body.query).toBe(
        'mutation READ_NOTIFICATION($notificationId: ID!) {\n' +
          '  readNotification(notificationId: $notificationId) {\n' +
          '    id\n' +
          '    __typename\n' +
          '  }\n' +
          '}',
      );
      const hash = sha256(withText.body.query as string);
      expect(hashOnly.body.extensions).toEqual({ persistedQuery: { version: 1, sha256Hash: hash } });
      expect(withText.body.extensions).toEqual({ persistedQuery: { version: 1, sha256Hash: hash } });
      for (const request of requests) {
        expect(request).toMatchObject({
          url: STUDENT_URL,
          method: 'POST',
          credentials: 'include',
          headers: { accept: '*/*', 'content-type': 'application/json', authorization: FALLBACK },
        });
      }

      // The hash is computed once per document; the server knows it now.
      await client.mutate({ mutation: READ_NOTIFICATION, variables: { notificationId: '8' } });
      expect(requests).toHaveLength(3);
      expect(Object.keys(requests[2].body)).toEqual(['operationName', 'variables', 'extensions']);
      expect(digest).toHaveBeenCalledTimes(1);
      digest.mockRestore();
    },
  );

  test('the outcome of the one repeat goes to the caller whatever it is', async () => {
    const { client, requests } = setUp(() => errorReply('PERSISTED_QUERY_NOT_FOUND'));

    const failure = await client.mutate(logRun(1)).catch((error: unknown) => error);

    expect(failure).toBeInstanceOf(ApolloError);
    expect((failure as ApolloError).graphQLErrors[0].extensions?.code).toBe('PERSISTED_QUERY_NOT_FOUND');
    expect(requests.map((request) => 'query' in request.body)).toEqual([false, true]);
  });

  const notSupported: [string, ScriptedReply][] = [
    ['the code', errorReply('PERSISTED_QUERY_NOT_SUPPORTED')],
    ['the message', { json: { errors: [{ message: 'PersistedQueryNotSupported' }] } }],
    ['the body of a failed reply', errorReply('PERSISTED_QUERY_NOT_SUPPORTED', 400)],
  ];

  test.each(notSupported)(
    '"not supported" in %s turns hashes off for the rest of the run, past other errors and a mode change',
    async (_, answer) => {
      const script: Script = (request) => {
        if (!request.body.query) return answer;
        if (request.body.operationName === 'NOTIFICATIONS') return { json: { data: { notifications: [] } } };
        const { input } = request.body.variables as { input: { correct: number } };
        return input.correct === 2 ? errorReply('BAD_CREDENTIALS') : logged;
      };
      const student = setUp(script);

      await student.client.mutate(logRun(1));
      // An ordinary error afterwards must not switch the hashes back on.
      await expect(student.client.mutate(logRun(2))).rejects.toBeInstanceOf(ApolloError);
      await student.client.mutate(logRun(3));
      const graduate = setUp(script, { run: student.run, mode: 'graduated' });
      await graduate.client.query({ query: NOTIFICATIONS, variables: { userId: 'g1' } });

      const [hashOnly, ...later] = [...student.requests, ...graduate.requests];
      expect('extensions' in hashOnly.body).toBe(true);
      expect(later.map((request) => Object.keys(request.body))).toEqual(
        Array(4).fill(['operationName', 'variables', 'query']),
      );
      expect(graduate.requests[0].url).toBe(GRADUATE_URL);
    },
  );
});

describe('token renewal', () => {
  const renewed = { json: { data: { refreshAccessTokenV2: { accessToken: 'access-new', refreshToken: 'refresh-new' } } } };

  test.each([
    { start: 'with an access token held', held: 'access-old', firstAuthorization: 'Bearer2 access-old' },
    { start: 'after a restart, holding none', held: undefined, firstAuthorization: FALLBACK },
  ])('three requests meeting INVALID_TOKEN $start: one renewal, all three repeated with the new token', async ({
    held: heldToken,
    firstAuthorization,
  }) => {
    const renewal = held<ScriptedReply>();
    const { store, client, requests } = setUp((request) => {
      if (isRenewal(request)) return renewal.promise;
      return request.headers.authorization === 'Bearer2 access-new' ? logged : errorReply('INVALID_TOKEN');
    });
    keepStudentsWithAnaSignedIn(store);
    setAccessToken(heldToken);

    const results = Promise.all([1, 2, 3].map((correct) => client.mutate(logRun(correct))));
    await vi.waitFor(() => expect(requests).toHaveLength(4));
    renewal.release(renewed);

    expect((await results).map((result) => result.data)).toEqual(Array(3).fill({ softwareLog: true }));
    const renewals = requests.filter(isRenewal);
    expect(renewals).toHaveLength(1);
    expect(renewals[0]).toMatchObject({ url: STUDENT_URL, method: 'POST', headers: { 'Content-Type': 'application/json' } });
    expect(Object.keys(renewals[0].headers)).toEqual(['Content-Type']);
    expect(Object.keys(renewals[0].body)).toEqual(['operationName', 'variables', 'query']);
    expect(renewals[0].body.variables).toEqual({ refreshToken: 'refresh-ana' });
    expect(renewals[0].body.query).toContain('refreshAccessTokenV2(refreshToken: $refreshToken) {');
    const sent = requests.filter((request) => !isRenewal(request));
    expect(sent.map((request) => request.headers.authorization)).toEqual([
      ...Array(3).fill(firstAuthorization),
      ...Array(3).fill('Bearer2 access-new'),
    ]);
    expect(sent.slice(3).map((request) => (request.body.variables as { input: { correct: number } }).input.correct).sort()).toEqual([
      1, 2, 3,
    ]);
    expect(getAccessToken()).toBe('access-new');
    expect(readRefreshToken()).toBe('refresh-new');
    expect(getStudentTokens('s1')).toEqual({ accessToken: 'access-new', refreshToken: 'refresh-new' });
    expect(getStudentTokens('s2')).toEqual({ accessToken: 'access-bat', refreshToken: 'refresh-bat' });

    // Later requests carry the new token at once.
    await client.mutate(logRun(4));
    expect(requests.at(-1)!.headers.authorization).toBe('Bearer2 access-new');
  });

  test("a student's own request while nobody is signed in renews her entry only; the slots stay empty", async () => {
    const { store, client, requests } = setUp((request) => {
      if (isRenewal(request)) return renewed;
      return request.headers.authorization === 'Bearer2 access-new' ? logged : errorReply('INVALID_TOKEN');
    });
    keepStudentsWithAnaSignedIn(store);
    store.dispatch(userLogout());
    clearAccessToken();

    await client.mutate({ ...logRun(1), context: { identity: studentIdentity('s2') } });

    expect(requests.map((request) => request.headers.authorization ?? request.body.variables)).toEqual([
      'Bearer2 access-bat',
      { refreshToken: 'refresh-bat' },
      'Bearer2 access-new',
    ]);
    expect(getStudentTokens('s2')).toEqual({ accessToken: 'access-new', refreshToken: 'refresh-new' });
    expect(getStudentTokens('s1')).toEqual({ accessToken: 'access-ana', refreshToken: 'refresh-ana' });
    expect(getAccessToken()).toBeUndefined();
    expect(readRefreshToken()).toBeNull();
  });

  test.each([
    { reply: 'a failed reply', body: {} },
    { reply: 'a failed reply that also has data', body: { data: { softwareLog: null } } },
  ])('INVALID_TOKEN in $reply is one outcome: one renewal, one repeat, no transport message', async ({ body }) => {
    const { store, client, requests } = setUp((request) => {
      if (isRenewal(request)) return renewed;
      if (request.headers.authorization === 'Bearer2 access-new') return logged;
      return { status: 401, json: { ...body, errors: [{ message: 'expired', extensions: { code: 'INVALID_TOKEN' } }] } };
    });

    const result = await client.mutate(logRun(1));
    await settle();

    expect(result.data).toEqual({ softwareLog: true });
    expect(requests.map((request) => request.body.operationName)).toEqual([
      'SOFTWARE_LOG',
      'REFRESH_ACCESS_TOKEN_V2',
      'SOFTWARE_LOG',
    ]);
    expect(store.getState().msg.open).toBe(false);
  });

  test('a waiting request its caller gave up is not repeated', async () => {
    const renewal = held<ScriptedReply>();
    const { client, requests } = setUp((request) => (isRenewal(request) ? renewal.promise : errorReply('INVALID_TOKEN')));

    const watching = client.watchQuery({ query: NOTIFICATIONS, variables: { userId: 's1' } }).subscribe({});
    await vi.waitFor(() => expect(requests.filter(isRenewal)).toHaveLength(1));
    watching.unsubscribe();
    // Apollo lets go of the request on a later turn of the event loop.
    await settle();
    renewal.release(renewed);
    await settle();

    expect(requests.map((request) => request.body.operationName)).toEqual(['NOTIFICATIONS', 'REFRESH_ACCESS_TOKEN_V2']);
  });

  test('a repeat that meets INVALID_TOKEN again goes to the caller; there is no second renewal', async () => {
    const { client, requests } = setUp((request) => (isRenewal(request) ? renewed : errorReply('INVALID_TOKEN')));

    const failure = await client.mutate(logRun(1)).catch((error: unknown) => error);

    expect(presentationOf(failure)).toEqual({ kind: 'text', text: 'INVALID_TOKEN from the server' });
    expect(requests.map((request) => request.body.operationName)).toEqual([
      'SOFTWARE_LOG',
      'REFRESH_ACCESS_TOKEN_V2',
      'SOFTWARE_LOG',
    ]);
  });

  type Who = 'Ana signed in' | "Bat, for a request of her own while nobody is signed in," | "a teacher sharing Ana's id";
  const refusals: { answer: string; renewal: ScriptedReply; who: Who; gone: string[] }[] = [
    { answer: 'EXPIRED_TOKEN', renewal: errorReply('EXPIRED_TOKEN'), who: 'Ana signed in', gone: ['s1'] },
    { answer: 'UNAUTHORIZED', renewal: errorReply('UNAUTHORIZED'), who: 'Ana signed in', gone: ['s1'] },
    { answer: 'nothing (offline)', renewal: 'offline', who: 'Ana signed in', gone: ['s1'] },
    { answer: 'a body that is not JSON', renewal: { text: '<html>busy</html>' }, who: 'Ana signed in', gone: ['s1'] },
    { answer: 'no tokens', renewal: { json: { data: { refreshAccessTokenV2: null } } }, who: 'Ana signed in', gone: ['s1'] },
    { answer: 'EXPIRED_TOKEN', renewal: errorReply('EXPIRED_TOKEN'), who: "Bat, for a request of her own while nobody is signed in,", gone: ['s2'] },
    { answer: 'EXPIRED_TOKEN', renewal: errorReply('EXPIRED_TOKEN'), who: "a teacher sharing Ana's id", gone: [] },
  ];

  test.each(refusals)('a renewal answered with $answer signs out $who; the waiting requests yield nothing', async ({
    renewal: answer,
    who,
    gone,
  }) => {
    const renewal = held<ScriptedReply>();
    const { store, client, requests } = setUp((request) => (isRenewal(request) ? renewal.promise : errorReply('INVALID_TOKEN')));
    keepStudentsWithAnaSignedIn(store);
    const batsOwn = who.startsWith('Bat');
    if (batsOwn) {
      store.dispatch(userLogout());
      clearAccessToken();
    } else {
      setAccessToken('access-old');
    }
    if (who === "a teacher sharing Ana's id") {
      store.dispatch(changeMode('teacher'));
      store.dispatch(changeUser(teacher));
    }
    const context = batsOwn ? { identity: studentIdentity('s2') } : undefined;
    const dispatch = vi.spyOn(store, 'dispatch');

    const waiting = [1, 2, 3].map((correct) => track(client.mutate({ ...logRun(correct), context })));
    await vi.waitFor(() => expect(requests).toHaveLength(4));
    renewal.release(answer);
    await settle();

    expect(waiting.map((request) => request.settled)).toEqual([false, false, false]);
    expect(requests).toHaveLength(4);
    const { user, students, msg } = store.getState();
    expect(user.loggedIn).toBe(false);
    expect(students.map((student) => student.id)).toEqual(['s1', 's2'].filter((id) => !gone.includes(id)));
    for (const id of ['s1', 's2']) {
      expect(getStudentTokens(id).refreshToken !== undefined).toBe(!gone.includes(id));
    }
    expect(readRefreshToken()).toBeNull();
    expect(getAccessToken()).toBeUndefined();
    expect(msg.open).toBe(false);
    const types = dispatch.mock.calls
      .map(([action]) => (action as { type: string }).type)
      .filter((type) => !type.startsWith('persist/'));
    // Nobody was signed in for Bat's own request: there is no sign-in to end.
    expect(types).toEqual([...(gone.length ? [removeStudent.type] : []), ...(batsOwn ? [] : [userLogout.type])]);
  });

  test('a renewal that ends after a forced sign-out signs nobody in again', async () => {
    const renewal = held<ScriptedReply>();
    const { store, client, requests } = setUp((request) => {
      if (isRenewal(request)) return renewal.promise;
      return request.body.operationName === 'NOTIFICATIONS' ? errorReply('UNAUTHORIZED') : errorReply('INVALID_TOKEN');
    });
    keepStudentsWithAnaSignedIn(store);

    const waiting = track(client.mutate(logRun(1)));
    await vi.waitFor(() => expect(requests.filter(isRenewal)).toHaveLength(1));
    await expect(client.query({ query: NOTIFICATIONS, variables: { userId: 's1' } })).rejects.toBeInstanceOf(ApolloError);
    await vi.waitFor(() => expect(store.getState().user.loggedIn).toBe(false));
    renewal.release(renewed);
    await settle();

    expect(getAccessToken()).toBeUndefined();
    expect(readRefreshToken()).toBeNull();
    expect(waiting.settled).toBe(false);
  });
});

describe('forced sign-out on UNAUTHORIZED', () => {
  test.each([
    { kind: 'query', status: 200 },
    { kind: 'query', status: 401 },
    { kind: 'mutation', status: 200 },
    { kind: 'mutation', status: 401 },
  ])('a $kind answered UNAUTHORIZED (status $status) signs out and still gives the caller the error', async ({
    kind,
    status,
  }) => {
    const { store, client } = setUp(() => errorReply('UNAUTHORIZED', status));
    keepStudentsWithAnaSignedIn(store);
    setAccessToken('access-ana');

    const failure = await (kind === 'query'
      ? client.query({ query: NOTIFICATIONS, variables: { userId: 's1' } })
      : client.mutate(logRun(1))
    ).catch((error: unknown) => error);
    await vi.waitFor(() => expect(store.getState().user.loggedIn).toBe(false));

    expect(presentationOf(failure)).toEqual({ kind: 'translated', key: 'error.unauthorized' });
    expect(store.getState().students.map((student) => student.id)).toEqual(['s2']);
    expect(getStudentTokens('s1')).toEqual({});
    expect(getAccessToken()).toBeUndefined();
    // Nothing further: no transport message, even for a failed status.
    expect(store.getState().msg.open).toBe(false);
  });

  test('a failing step is logged as a logout error and ends the sign-out there', async () => {
    const { store, client } = setUp(() => errorReply('UNAUTHORIZED'));
    keepStudentsWithAnaSignedIn(store);
    const broken = new Error('cache gone wrong');
    vi.spyOn(client, 'clearStore').mockRejectedValue(broken);
    const consoleError = vi.spyOn(console, 'error').mockImplementation(() => undefined);

    await client.mutate(logRun(1)).catch(() => undefined);
    await vi.waitFor(() => expect(consoleError).toHaveBeenCalledWith('Logout error:', broken));

    expect(store.getState().students.map((student) => student.id)).toEqual(['s2']);
    expect(store.getState().user.loggedIn).toBe(true);
    consoleError.mockRestore();
  });
});

describe('a late answer acts on the sign-in whose token the request carried', () => {
  const renewed = { json: { data: { refreshAccessTokenV2: { accessToken: 'access-new', refreshToken: 'refresh-new' } } } };
  const batsTokens = { accessToken: 'access-bat', refreshToken: 'refresh-bat' };

  /** Ana's request is on its way when the device moves on; the test then answers it with `reply`. */
  function anaRequestOnItsWay(renewal: ScriptedReply) {
    const first = held<ScriptedReply>();
    const setup = setUp((request) => {
      if (isRenewal(request)) return renewal;
      return request.headers.authorization === 'Bearer2 access-new' ? logged : first.promise;
    });
    keepStudentsWithAnaSignedIn(setup.store);
    setAccessToken('access-ana');
    const outcome = setup.client.mutate(logRun(1)).then(
      (result) => result.data,
      (failure: unknown) => presentationOf(failure),
    );
    const settled = track(outcome);
    return { ...setup, outcome, settled, answer: first.release };
  }

  test.each([
    { answer: 'UNAUTHORIZED', renewal: undefined, ana: 'removed', caller: { kind: 'translated', key: 'error.unauthorized' } },
    { answer: 'INVALID_TOKEN', renewal: renewed, ana: 'renewed', caller: { softwareLog: true } },
    { answer: 'INVALID_TOKEN', renewal: errorReply('EXPIRED_TOKEN'), ana: 'removed', caller: undefined },
  ] as const)('Ana\'s request answered $answer after Bat was picked: Ana is $ana, Bat stays signed in', async ({
    answer,
    renewal,
    ana,
    caller,
  }) => {
    const { store, requests, outcome, settled, answer: reply } = anaRequestOnItsWay(renewal ?? 'offline');
    await vi.waitFor(() => expect(requests).toHaveLength(1));
    pickStudent(store.dispatch, bat);
    reply(errorReply(answer));
    await settle();

    const renewals = requests.filter(isRenewal);
    expect(renewals.map((request) => request.body.variables)).toEqual(renewal ? [{ refreshToken: 'refresh-ana' }] : []);
    if (caller) expect(await outcome).toEqual(caller);
    else expect(settled.settled).toBe(false);
    if (ana === 'renewed') {
      expect(requests.at(-1)!.headers.authorization).toBe('Bearer2 access-new');
      expect(getStudentTokens('s1')).toEqual({ accessToken: 'access-new', refreshToken: 'refresh-new' });
    } else {
      expect(getStudentTokens('s1')).toEqual({});
    }
    const { user, students } = store.getState();
    expect(students.map((student) => student.id)).toEqual(ana === 'removed' ? ['s2'] : ['s1', 's2']);
    expect(user).toEqual({ ...bat, loggedIn: true });
    expect(getAccessToken()).toBe('access-bat');
    expect(readRefreshToken()).toBe('refresh-bat');
    expect(getStudentTokens('s2')).toEqual(batsTokens);
  });

  test('a renewal that ends after the student switched renews her entry only: the next request carries the fallback token', async () => {
    const renewal = held<ScriptedReply>();
    const { store, client, requests } = setUp((request) => {
      if (isRenewal(request)) return renewal.promise;
      return request.headers.authorization === 'Bearer2 access-ana' ? errorReply('INVALID_TOKEN') : logged;
    });
    keepStudentsWithAnaSignedIn(store);
    setAccessToken('access-ana');

    const repeated = client.mutate(logRun(1));
    await vi.waitFor(() => expect(requests.filter(isRenewal)).toHaveLength(1));
    endSession(store.dispatch);
    renewal.release(renewed);
    await repeated;
    await client.mutate(logRun(2));

    expect(requests.map((request) => request.headers.authorization)).toEqual([
      'Bearer2 access-ana',
      undefined,
      'Bearer2 access-new',
      FALLBACK,
    ]);
    expect(getStudentTokens('s1')).toEqual({ accessToken: 'access-new', refreshToken: 'refresh-new' });
    expect(getAccessToken()).toBeUndefined();
    expect(readRefreshToken()).toBeNull();
  });

  test("a graduate's late UNAUTHORIZED leaves the teacher who signed in since then signed in", async () => {
    const answer = held<ScriptedReply>();
    const { store, client, requests } = setUp(() => answer.promise, { mode: 'graduated' });
    const graduate: UserRecord = { id: 'g1', fullName: 'Nomin', email: 'n@example.mn', code: 'U-1', avatar: '', loggedIn: true };
    beginSession(store.dispatch, { accessToken: 'access-graduate', refreshToken: 'refresh-graduate' }, graduate);

    const late = client.query({ query: NOTIFICATIONS, variables: { userId: 'g1' } }).catch(() => undefined);
    await vi.waitFor(() => expect(requests).toHaveLength(1));
    endSession(store.dispatch);
    store.dispatch(changeMode('teacher'));
    beginSession(store.dispatch, { accessToken: 'access-teacher', refreshToken: 'refresh-teacher' }, teacher);
    answer.release(errorReply('UNAUTHORIZED'));
    await late;
    await settle();

    expect(store.getState().user).toEqual(teacher);
    expect(getAccessToken()).toBe('access-teacher');
    expect(readRefreshToken()).toBe('refresh-teacher');
  });
});

describe('transport failures', () => {
  test.each([
    { failure: 'no connection', reply: 'offline' as const, message: 'Failed to fetch', presented: { kind: 'nothing' } },
    {
      failure: 'a bad status',
      reply: { status: 500, text: 'Internal Server Error' },
      message: 'Response not successful: Received status code 500',
      presented: { kind: 'nothing' },
    },
    {
      failure: 'a body that is not JSON',
      reply: { text: '<html>proxy</html>' },
      message: 'Response not readable: the body is not JSON',
      presented: { kind: 'nothing' },
    },
    {
      failure: 'JSON without data or errors',
      reply: { json: { ok: true } },
      message: 'Response not readable: neither data nor errors',
      presented: { kind: 'nothing' },
    },
    {
      failure: 'a bad status whose body has errors',
      reply: errorReply('BAD_USER_INPUT', 400),
      message: 'Response not successful: Received status code 400',
      presented: { kind: 'text', text: 'BAD_USER_INPUT from the server' },
    },
  ])('$failure is shown once, as the failure\'s message', async ({ reply, message, presented }) => {
    const { store, client } = setUp(() => reply);
    const dispatch = vi.spyOn(store, 'dispatch');

    const failure = await client.mutate(logRun(1)).catch((error: unknown) => error);

    expect(dispatch.mock.calls.filter(([action]) => (action as { type: string }).type === showMsg.type)).toHaveLength(1);
    expect(store.getState().msg).toEqual({ type: 'error', desc: message, open: true });
    expect(presentationOf(failure)).toEqual(presented);
  });
});

describe('the client layer', () => {
  test.each([
    { change: 'the mode to graduated', action: changeMode('graduated'), url: GRADUATE_URL, anew: true },
    { change: "the user's id", action: changeUser({ ...ana, id: 's9' }), url: STUDENT_URL, anew: true },
    { change: 'only the language', action: changeLanguage('en-us'), url: undefined, anew: false },
  ])('changing $change: a new client with an empty cache is $anew', async ({ action, url, anew }) => {
    const store = makeTestStore();
    const { fetch, requests } = scriptedFetch(() => ({
      json: { data: { notifications: [{ id: 'n1', title: 'Hi', body: 'Welcome', read: false, createdAt: '2025-01-01', __typename: 'Notification' }] } },
    }));
    const run: ApiRun = createApiRun();
    const clients: ApiClient[] = [];
    function Capture() {
      clients.push(useApolloClient() as ApiClient);
      return null;
    }
    render(
      <Provider store={store}>
        <ApiClientProvider fetch={fetch} run={run}>
          <Capture />
        </ApiClientProvider>
      </Provider>,
    );
    const current = () => clients.at(-1)!;
    const ask = () => current().query({ query: NOTIFICATIONS, variables: { userId: 'n' } });

    await ask();
    await ask();
    expect(requests.map((request) => request.url)).toEqual([STUDENT_URL]);
    const first = current();
    act(() => {
      store.dispatch(action);
    });
    await ask();

    expect(current() !== first).toBe(anew);
    expect(requests.slice(1).map((request) => request.url)).toEqual(url ? [url] : []);
  });
});

test('no token value ever reaches the console', async () => {
  const canaries = ['CANARY-ACCESS-OLD-5e1f', 'CANARY-REFRESH-OLD-77ab', 'CANARY-ACCESS-NEW-0c3d', 'CANARY-REFRESH-NEW-9f42'];
  const [accessOld, refreshOld, accessNew, refreshNew] = canaries;
  const consoleMethods = ['log', 'info', 'warn', 'error', 'debug', 'trace'] as const;
  const spies = consoleMethods.map((method) => vi.spyOn(console, method).mockImplementation(() => undefined));
  let step = 0;
  const { store, client } = setUp((request) => {
    if (isRenewal(request)) return { json: { data: { refreshAccessTokenV2: { accessToken: accessNew, refreshToken: refreshNew } } } };
    step += 1;
    if (step === 1) return errorReply('INVALID_TOKEN');
    if (step === 2) return logged;
    if (step === 3) return 'offline';
    return errorReply('UNAUTHORIZED');
  });
  keepStudentsWithAnaSignedIn(store);
  putStudentTokens('s1', { accessToken: accessOld, refreshToken: refreshOld });
  writeRefreshToken(refreshOld);
  setAccessToken(accessOld);
  vi.spyOn(client, 'clearStore').mockRejectedValue(new Error('cache gone wrong'));
  // Storage refusing a write is logged too.
  const setItem = vi.spyOn(Storage.prototype, 'setItem').mockImplementationOnce(() => {
    throw new DOMException('quota', 'QuotaExceededError');
  });

  await client.mutate(logRun(1));
  await client.mutate(logRun(2)).catch(() => undefined);
  await client.mutate(logRun(3)).catch(() => undefined);
  await vi.waitFor(() => expect(console.error).toHaveBeenCalledWith('Logout error:', expect.any(Error)));
  expect(console.warn).toHaveBeenCalled();
  setItem.mockRestore();

  const written = spies.flatMap((spy) => spy.mock.calls.flat()).map(describeLogged);
  written.push(JSON.stringify(store.getState().msg));
  for (const canary of canaries) {
    expect(written.filter((text) => text.includes(canary))).toEqual([]);
  }
  spies.forEach((spy) => spy.mockRestore());
});

function describeLogged(value: unknown): string {
  if (value instanceof Error) return `${value.name} ${value.message} ${value.stack} ${JSON.stringify(value)}`;
  try {
    return typeof value === 'string' ? value : JSON.stringify(value);
  } catch {
    return String(value);
  }
}
