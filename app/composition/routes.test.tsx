import { screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { fakeCentre } from '../api/accounts/testing/fakeCentre';
import mn from '../i18n/catalogues/mn-mn.json';
import type { RootState, UserRecord } from '../store';
import { LocationProbe } from '../test/LocationProbe';
import { renderWithProviders } from '../test/render';
import { AppRoutes } from './routes';
import * as lazyScreens from './screens';

const signedIn: UserRecord = { id: '7', fullName: 'Bat Dorj', code: '123456', loggedIn: true };
const signedOut: UserRecord = { id: '1', fullName: '', code: '', loggedIn: false };

function openAt(route: string, user: UserRecord, preloadedState: Partial<RootState> = {}) {
  // Screens that talk to the server get a client; the program list's token check is answered.
  const centre = fakeCentre({ SOFTWARE_USER_VERIFY_ACCESS_TOKEN: { data: { softwareUserVerifyAccessToken: true } } });
  renderWithProviders(
    <centre.Provider>
      <AppRoutes />
      <LocationProbe />
    </centre.Provider>,
    { route, preloadedState: { ...preloadedState, user } },
  );
  return location();
}

const location = () => screen.getByTestId('location').textContent;

// Reading every screen's code takes the test runner a while; the tests do not wait for it one by one.
beforeAll(() => Promise.all(Object.values(lazyScreens).map((screen) => screen.load())), 60_000);

afterEach(() => vi.restoreAllMocks());

describe('route guards', () => {
  test.each([
    { route: '/', user: signedIn, lands: '/programs' },
    { route: '/programs', user: signedOut, lands: '/' },
    { route: '/profile', user: signedOut, lands: '/' },
    { route: '/exercise', user: signedOut, lands: '/' },
    { route: '/exercise/settings', user: signedOut, lands: '/' },
    { route: '/teacher/exam', user: signedOut, lands: '/' },
    { route: '/students', user: signedIn, lands: '/programs' },
    { route: '/teacher/login', user: signedIn, lands: '/programs' },
    { route: '/graduated/login', user: signedIn, lands: '/programs' },
    { route: '/students/add', user: signedIn, lands: '/programs' },
  ])('$route sends a user with loggedIn $user.loggedIn to $lands by a push', async ({ route, user, lands }) => {
    openAt(route, user);
    // A screen read on first use: the redirect waits for its code.
    await waitFor(() => expect(location()).toBe(`${lands} PUSH`));
  });

  test.each([
    { route: '/', user: signedOut },
    { route: '/students', user: signedOut },
    { route: '/programs', user: signedIn },
    { route: '/contact', user: signedIn },
    { route: '/graduated/login', user: signedOut },
    { route: '/graduated', user: signedIn },
  ])('$route stays open to a user with loggedIn $user.loggedIn', ({ route, user }) => {
    expect(openAt(route, user)).toBe(`${route} POP`);
  });

  describe('offline', () => {
    beforeEach(() => vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(false));

    test.each([
      { route: '/students/add', user: signedOut },
      { route: '/students/forgot', user: signedOut },
      // The network guard is the outer one here, so it wins over the sign-in guard.
      { route: '/graduated/login', user: signedIn },
      { route: '/graduated/auth', user: signedIn },
      { route: '/graduated/notifications', user: signedIn },
    ])('$route shows the offline screen', ({ route, user }) => {
      expect(openAt(route, user)).toBe(`${route} POP`);
      expect(screen.getByText(mn.error.checkInternet)).toBeInTheDocument();
    });

    test('a signed-in user still opens the help screen', async () => {
      expect(openAt('/graduated/help', signedIn)).toBe('/graduated/help POP');
      expect(await screen.findByText(mn.help.help)).toBeInTheDocument();
      expect(screen.queryByText(mn.error.checkInternet)).not.toBeInTheDocument();
    });
  });
});

describe('paths match exactly', () => {
  // Each would be taken for a listed path by the router alone, and its guard would redirect.
  test.each([
    { route: '/PROGRAMS', user: signedOut },
    { route: '/Profile', user: signedOut },
    { route: '/programs/', user: signedOut },
    { route: '/exercise/settings//', user: signedOut },
    { route: '/program%73', user: signedOut },
    { route: '/Students', user: signedIn },
    { route: '/students/', user: signedIn },
    { route: '//', user: signedIn },
  ])('$route is no listed path: it shows nothing and stays', ({ route, user }) => {
    expect(openAt(route, user)).toBe(`${route} POP`);
    expect(screen.queryByRole('button')).not.toBeInTheDocument();
  });
});

test('a screen that fails to draw shows a way back to the start instead of a blank window', async () => {
  // React reports the caught error on the console.
  const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
  // A record the settings screen cannot read (the restore never lets one through).
  const broken = { additionSettings: null } as unknown as Partial<RootState>;
  const general = { exercise: 'addition', program: null, sound: true, language: 'mn-mn', mode: 'student' } as const;
  openAt('/exercise/settings', signedIn, { ...broken, general });

  expect(await screen.findByText(mn.error.screenFailed)).toBeInTheDocument();
  expect(logged).toHaveBeenCalled();
  await userEvent.click(screen.getByRole('button', { name: mn.backToStart }));

  // The start sends a signed-in child on to the program list, which draws again.
  await waitFor(() => expect(location()).toBe('/programs PUSH'));
  expect(screen.queryByText(mn.error.screenFailed)).not.toBeInTheDocument();
  expect(await screen.findByText(mn.exercise.addition)).toBeInTheDocument();
});
