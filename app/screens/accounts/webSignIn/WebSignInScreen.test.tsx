import { waitFor } from '@testing-library/react';
import { useEffect } from 'react';
import { Route, Routes, useNavigate } from 'react-router-dom';
import { getAccessToken, setAccessToken } from '../../../api/tokenStore';
import type { RootState, StudentRecord } from '../../../store';
import { currentPath, forgetTokens, openScreen } from '../testing/openScreen';
import { WebSignInScreen } from './WebSignInScreen';

const student: StudentRecord = {
  id: 's-1',
  code: '123456',
  firstName: 'Saraa',
  lastName: 'Bold',
  fullName: 'Saraa Bold',
  loggedIn: true,
  character: 1,
};

/** Opens the completion as the link listener does, with the link's query as navigation state. */
function Link({ record }: { record: Record<string, string> }) {
  const navigate = useNavigate();
  useEffect(() => {
    void navigate('/graduated/auth', { state: record });
  }, [navigate, record]);
  return null;
}

function open(record: Record<string, string>, preloadedState: Partial<RootState>) {
  return openScreen(
    <Routes>
      <Route path="/" element={<Link record={record} />} />
      <Route path="/graduated/auth" element={<WebSignInScreen />} />
      <Route path="/programs" element={null} />
    </Routes>,
    { preloadedState },
  );
}

const link = {
  id: '7',
  fullName: 'A B',
  email: 'ab@example.mn',
  userNo: 'U-7',
  avatar: 'https://example.mn/a.png',
  refreshToken: 'link-refresh',
  accessToken: 'ignored',
  extra: 'ignored',
};

afterEach(forgetTokens);

describe('web sign-in completion', () => {
  test('a link signed in while a student is: the graduate replaces the student, whose tokens stay', async () => {
    localStorage.setItem('studentTokens', JSON.stringify({ 's-1': { accessToken: 'sa', refreshToken: 'sr' } }));
    setAccessToken('sa');
    const { store, centre } = open(link, {
      user: student,
      students: [student],
      general: { exercise: null, program: null, sound: false, language: 'en-us', mode: 'student' },
    });

    await waitFor(() => expect(currentPath()).toBe('/programs'));
    expect(store.getState().user).toEqual({
      id: '7',
      fullName: 'A B',
      email: 'ab@example.mn',
      avatar: 'https://example.mn/a.png',
      code: 'U-7',
      loggedIn: true,
    });
    // No access token comes with the link: requests carry the fallback until a renewal.
    expect(getAccessToken()).toBeUndefined();
    expect(localStorage.getItem('refreshToken')).toBe('link-refresh');
    expect(store.getState().general.mode).toBe('student');
    expect(store.getState().students).toEqual([student]);
    expect(JSON.parse(localStorage.getItem('studentTokens')!)).toEqual({ 's-1': { accessToken: 'sa', refreshToken: 'sr' } });
    expect(centre.requests).toHaveLength(0);
  });

  test.each([
    { case: 'without an id', record: { ...link, id: '' } },
    { case: 'without a refresh token', record: { fullName: 'A B', id: '7' } },
    { case: 'empty', record: {} as Record<string, string> },
  ])('a link $case signs nobody in and says so', async ({ record }) => {
    setAccessToken('kept');
    const { store } = open(record, {});
    await waitFor(() => expect(store.getState().msg.open).toBe(true));
    expect(store.getState().msg).toMatchObject({ type: 'error', navigateTo: '/' });
    expect(store.getState().user.loggedIn).toBe(false);
    expect(getAccessToken()).toBe('kept');
    expect(localStorage.getItem('refreshToken')).toBeNull();
  });
});
