import { useApolloClient } from '@apollo/client';
import { screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import type { GeneralState, Mode, RootState, StudentRecord, UserRecord } from '../../store';
import { LocationProbe } from '../../test/LocationProbe';
import { renderWithProviders } from '../../test/render';
import {
  clearAccessToken,
  getAccessToken,
  setAccessToken,
} from '../tokenStore';
import { usePickStudent, useRemoveStudent, useSignOut, useSwitchStudent, useTokenCheck } from './hooks';
import { SOFTWARE_USER_VERIFY_ACCESS_TOKEN } from '../operations';
import { apiSettings } from '../settings';
import { failure, fakeCentre, held, type FakeAnswer, type FakeReply } from './testing/fakeCentre';

const general = (mode: Mode): GeneralState => ({ exercise: null, program: null, sound: false, language: 'en-us', mode });

const saraa: StudentRecord = {
  id: 's-1',
  code: '123456',
  firstName: 'Saraa',
  lastName: 'Bold',
  fullName: 'Saraa Bold',
  loggedIn: true,
  character: 3,
};
const bat: StudentRecord = { ...saraa, id: 's-2', code: '654321', firstName: 'Bat', fullName: 'Bat Bold' };

const TOKENS = {
  's-1': { accessToken: 'access-1', refreshToken: 'refresh-1' },
  's-2': { accessToken: 'access-2', refreshToken: 'refresh-2' },
};

/** Buttons that start each action the way the students list, profile and program list do. */
function Actions() {
  const client = useApolloClient();
  const pick = usePickStudent();
  const remove = useRemoveStudent();
  const signOut = useSignOut();
  const switchStudent = useSwitchStudent();
  const [removed, setRemoved] = useState<string>('');
  return (
    <>
      <button onClick={() => pick(saraa)}>pick</button>
      <button onClick={() => pick(bat)}>pick Bat</button>
      <button onClick={() => void remove(saraa).then((done) => setRemoved(String(done)))}>remove</button>
      <output data-testid="removed">{removed}</output>
      <button onClick={() => void signOut()}>sign out</button>
      <button onClick={switchStudent}>switch</button>
      <button
        onClick={() =>
          void client.query({ query: SOFTWARE_USER_VERIFY_ACCESS_TOKEN, fetchPolicy: 'no-cache' }).catch(() => undefined)
        }
      >
        ask
      </button>
    </>
  );
}

function open(state: Partial<RootState>, answers: Record<string, FakeAnswer> = {}, ui = <Actions />) {
  localStorage.setItem('studentTokens', JSON.stringify(TOKENS));
  const centre = fakeCentre(answers);
  const rendered = renderWithProviders(
    <centre.Provider>
      {ui}
      <LocationProbe />
    </centre.Provider>,
    { route: '/somewhere', preloadedState: state },
  );
  return { ...rendered, centre };
}

const place = () => screen.getByTestId('location').textContent!.split(' ')[0];
const storedTokens = () => JSON.parse(localStorage.getItem('studentTokens')!);
const signedOut: UserRecord = { id: '1', fullName: '', code: '', loggedIn: false };

afterEach(() => {
  clearAccessToken();
  localStorage.clear();
});

describe('picking a student', () => {
  test('its kept tokens become the current ones, it becomes the user, and its programs open', async () => {
    const { store } = open({ general: general('student'), students: [bat, saraa] });
    await userEvent.click(screen.getByRole('button', { name: 'pick' }));
    expect(getAccessToken()).toBe('access-1');
    expect(localStorage.getItem('refreshToken')).toBe('refresh-1');
    expect(store.getState().user).toEqual(saraa);
    expect(place()).toBe('/programs');
  });
});

describe('removing a student', () => {
  test("the server sign-out is made with the student's own token, then it leaves the device", async () => {
    const { store, centre } = open(
      { general: general('student'), students: [bat, saraa] },
      { SOFTWARE_USER_LOGOUT: { data: { softwareUserLogout: true } } },
    );
    await userEvent.click(screen.getByRole('button', { name: 'remove' }));

    await waitFor(() => expect(screen.getByTestId('removed')).toHaveTextContent('true'));
    expect(centre.requests.map((request) => [request.operationName, request.authorization])).toEqual([
      ['SOFTWARE_USER_LOGOUT', 'Bearer2 access-1'],
    ]);
    expect(store.getState().students).toEqual([bat]);
    expect(storedTokens()).toEqual({ 's-2': TOKENS['s-2'] });
  });

  test.each([
    { case: 'a server error', answer: failure('NOT_FOUND'), shown: 'The value you entered was not found!' },
    { case: 'no connection', answer: 'offline' as const, shown: 'Failed to fetch' },
  ])('$case leaves the student and its tokens, puts nothing in the current slots, and shows "$shown"', async ({ answer, shown }) => {
    const { store } = open({ general: general('student'), students: [bat, saraa] }, { SOFTWARE_USER_LOGOUT: answer });
    await userEvent.click(screen.getByRole('button', { name: 'remove' }));

    await waitFor(() => expect(screen.getByTestId('removed')).toHaveTextContent('false'));
    expect(store.getState().students).toEqual([bat, saraa]);
    expect(storedTokens()).toEqual(TOKENS);
    expect(getAccessToken()).toBeUndefined();
    expect(store.getState().msg).toMatchObject({ type: 'error', desc: shown, open: true });
  });

  test("a removal runs with the student's own tokens to the end, though another is picked meanwhile", async () => {
    const firstAnswer = held<FakeReply>();
    let logouts = 0;
    const { store, centre } = open(
      { general: general('student'), students: [bat, saraa] },
      {
        // The first try meets an expired token, answered only once Bat has been picked.
        SOFTWARE_USER_LOGOUT: () => (++logouts === 1 ? firstAnswer.promise : { data: { softwareUserLogout: true } }),
        REFRESH_ACCESS_TOKEN_V2: { data: { refreshAccessTokenV2: { accessToken: 'access-1b', refreshToken: 'refresh-1b' } } },
      },
    );
    await userEvent.click(screen.getByRole('button', { name: 'remove' }));
    await waitFor(() => expect(centre.sent()).toEqual(['SOFTWARE_USER_LOGOUT']));
    await userEvent.click(screen.getByRole('button', { name: 'pick Bat' }));
    firstAnswer.release(failure('INVALID_TOKEN'));

    await waitFor(() => expect(screen.getByTestId('removed')).toHaveTextContent('true'));
    expect(centre.requests.map(({ operationName, variables, authorization }) => [operationName, variables, authorization])).toEqual([
      ['SOFTWARE_USER_LOGOUT', {}, 'Bearer2 access-1'],
      ['REFRESH_ACCESS_TOKEN_V2', { refreshToken: 'refresh-1' }, null],
      ['SOFTWARE_USER_LOGOUT', {}, 'Bearer2 access-1b'],
    ]);
    expect(store.getState().students).toEqual([bat]);
    expect(store.getState().user).toEqual(bat);
    expect(storedTokens()).toEqual({ 's-2': TOKENS['s-2'] });
    expect(getAccessToken()).toBe('access-2');
    expect(localStorage.getItem('refreshToken')).toBe('refresh-2');
  });

  test('after a removal, a request while nobody is signed in carries the fallback token', async () => {
    const { centre } = open(
      { general: general('student'), students: [bat, saraa] },
      { SOFTWARE_USER_LOGOUT: { data: { softwareUserLogout: true } }, SOFTWARE_USER_VERIFY_ACCESS_TOKEN: { data: {} } },
    );
    await userEvent.click(screen.getByRole('button', { name: 'remove' }));
    await waitFor(() => expect(screen.getByTestId('removed')).toHaveTextContent('true'));
    await userEvent.click(screen.getByRole('button', { name: 'ask' }));

    await waitFor(() => expect(centre.requests).toHaveLength(2));
    expect(centre.requests[1].authorization).toBe(`Bearer2 ${apiSettings.fallbackToken}`);
    expect(getAccessToken()).toBeUndefined();
    expect(localStorage.getItem('refreshToken')).toBeNull();
  });

  test.each<{ refusal: string; answers: Record<string, FakeAnswer> }>([
    { refusal: 'an UNAUTHORIZED answer', answers: { SOFTWARE_USER_LOGOUT: failure('UNAUTHORIZED') } },
    {
      refusal: 'a refused renewal',
      answers: { SOFTWARE_USER_LOGOUT: failure('INVALID_TOKEN'), REFRESH_ACCESS_TOKEN_V2: failure('EXPIRED_TOKEN') },
    },
  ])('a removal the server meets with $refusal takes the student off the device all the same, and ends', async ({ answers }) => {
    const { store } = open({ general: general('student'), students: [bat, saraa] }, answers);
    await userEvent.click(screen.getByRole('button', { name: 'remove' }));
    // The forced sign-out abandons a request that waited for the renewal; the removal ends anyway.
    await waitFor(() => expect(screen.getByTestId('removed')).toHaveTextContent('true'));
    expect(store.getState().students).toEqual([bat]);
    expect(storedTokens()).toEqual({ 's-2': TOKENS['s-2'] });
  });
});

describe('signing out and switching students', () => {
  const teacher: UserRecord = { id: 'a-1', fullName: 'Bagsh Oyun', loggedIn: true };
  const graduate: UserRecord = { id: 'g-1', fullName: 'Nomin', email: 'n@example.mn', code: 'U-1', avatar: '', loggedIn: true };

  test.each([
    { mode: 'graduated', user: graduate, operation: 'USER_LOGOUT', url: 'http://127.0.0.1:4000/graduate/api' },
    { mode: 'teacher', user: teacher, operation: 'SOFTWARE_USER_LOGOUT', url: 'http://127.0.0.1:4000/student/api' },
  ] as const)('in mode $mode, $operation signs out on the server first, then here; the mode stays', async ({ mode, user, operation, url }) => {
    setAccessToken('held');
    localStorage.setItem('refreshToken', 'kept');
    const { store, centre } = open(
      { general: general(mode), user },
      { [operation]: { data: { [operation === 'USER_LOGOUT' ? 'userLogout' : 'softwareUserLogout']: true } } },
    );
    await userEvent.click(screen.getByRole('button', { name: 'sign out' }));

    await waitFor(() => expect(place()).toBe('/'));
    expect(centre.requests.map((request) => [request.operationName, request.url, request.authorization])).toEqual([
      [operation, url, 'Bearer2 held'],
    ]);
    expect(store.getState().user).toEqual(signedOut);
    expect(store.getState().general.mode).toBe(mode);
    expect(getAccessToken()).toBeUndefined();
    expect(localStorage.getItem('refreshToken')).toBeNull();
  });

  test('a sign-out the server does not answer leaves the user signed in', async () => {
    setAccessToken('held');
    const { store } = open({ general: general('graduated'), user: graduate }, { USER_LOGOUT: 'offline' });
    await userEvent.click(screen.getByRole('button', { name: 'sign out' }));
    await waitFor(() => expect(store.getState().msg.open).toBe(true));
    expect(store.getState().user).toEqual(graduate);
    expect(getAccessToken()).toBe('held');
    expect(place()).toBe('/somewhere');
  });

  test('switching students sends nothing and keeps the student on the device with its tokens', async () => {
    setAccessToken('access-1');
    const { store, centre } = open({ general: general('student'), user: saraa, students: [saraa] });
    await userEvent.click(screen.getByRole('button', { name: 'switch' }));

    expect(place()).toBe('/students');
    expect(centre.requests).toHaveLength(0);
    expect(store.getState().user).toEqual(signedOut);
    expect(store.getState().students).toEqual([saraa]);
    expect(storedTokens()).toEqual(TOKENS);
    expect(getAccessToken()).toBeUndefined();
  });
});

describe('token check', () => {
  function ProgramList() {
    useTokenCheck();
    const [redraws, setRedraws] = useState(0);
    return <button onClick={() => setRedraws(redraws + 1)}>redraw {redraws}</button>;
  }

  test.each([
    { mode: 'student', user: saraa, operation: 'SOFTWARE_USER_VERIFY_ACCESS_TOKEN' },
    { mode: 'teacher', user: { id: 'a-1', fullName: 'T', loggedIn: true }, operation: 'SOFTWARE_USER_VERIFY_ACCESS_TOKEN' },
    { mode: 'graduated', user: { id: 'g-1', fullName: 'G', loggedIn: true }, operation: 'USER_VERIFY_ACCESS_TOKEN' },
  ] as const)('in mode $mode, $operation is sent once while the screen is shown', async ({ mode, user, operation }) => {
    const { centre } = open({ general: general(mode), user }, { [operation]: { data: {} } }, <ProgramList />);
    await waitFor(() => expect(centre.requests).toHaveLength(1));
    await userEvent.click(screen.getByRole('button', { name: 'redraw 0' }));
    await userEvent.click(screen.getByRole('button', { name: 'redraw 1' }));
    expect(centre.sent()).toEqual([operation]);
  });

  test('a check whose token renewal is refused signs the student out and takes it off the device', async () => {
    localStorage.setItem('refreshToken', 'refresh-1');
    const { store, centre } = open(
      { general: general('student'), user: saraa, students: [bat, saraa] },
      {
        SOFTWARE_USER_VERIFY_ACCESS_TOKEN: failure('INVALID_TOKEN'),
        REFRESH_ACCESS_TOKEN_V2: failure('EXPIRED_TOKEN'),
      },
      <ProgramList />,
    );
    await waitFor(() => expect(store.getState().user.loggedIn).toBe(false));
    expect(centre.sent()).toEqual(['SOFTWARE_USER_VERIFY_ACCESS_TOKEN', 'REFRESH_ACCESS_TOKEN_V2']);
    expect(store.getState().students).toEqual([bat]);
    expect(storedTokens()).toEqual({ 's-2': TOKENS['s-2'] });
  });
});
