// Every screen but the first is read when it is first shown (or fetched ahead, see
// NextScreensFetcher), so the first screen's script holds only what it draws. The account screens
// come as one piece: they share their form parts. Screens that use the GraphQL library's own hooks
// come inside the client's scope, and with it the library.
import type { ComponentType } from 'react';
import { CHARACTERS, PAGE_BACKGROUND } from '../frame';
import { lazyScreen } from '../frame/lazyScreen';
import { programScreenPictures } from '../exercises/catalogue/programs';

function talkingToServer<P extends object>(load: () => Promise<ComponentType<P>>) {
  return lazyScreen(() =>
    Promise.all([load(), import('../api/ApiClientScope')]).then(([Screen, { withApiClient }]) => withApiClient(Screen)),
  );
}

type AccountScreenName = keyof typeof import('../screens/accounts');

/** The account screens, one piece: once one of them is read, the others are in as well. */
function accountScreens(...names: AccountScreenName[]) {
  const screens = names.map((name) =>
    talkingToServer(() =>
      import('../screens/accounts').then((accounts) => {
        for (const other of screens) void other.load();
        return accounts[name];
      }),
    ),
  );
  return screens;
}

export const [
  AddStudentScreen,
  ForgotCodeScreen,
  TeacherLoginScreen,
  GraduateLoginScreen,
  RegisterScreen,
  ConfirmAccountScreen,
  ForgotPasswordScreen,
  NewPasswordScreen,
  WebSignInScreen,
] = accountScreens(
  'AddStudentScreen',
  'ForgotCodeScreen',
  'TeacherLoginScreen',
  'GraduateLoginScreen',
  'RegisterScreen',
  'ConfirmAccountScreen',
  'ForgotPasswordScreen',
  'NewPasswordScreen',
  'WebSignInScreen',
);
export const NotificationsScreen = talkingToServer(() =>
  import('../screens/notifications/NotificationsScreen').then((m) => m.NotificationsScreen),
);

export const StudentsScreen = lazyScreen(
  () => import('../screens/students/StudentsScreen').then((m) => m.StudentsScreen),
  () => [PAGE_BACKGROUND, ...CHARACTERS.map((character) => character.image)],
);
export const ProgramScreen = lazyScreen(
  () => import('../exercises/catalogue/ProgramScreen').then((m) => m.ProgramScreen),
  (state) => [PAGE_BACKGROUND, ...programScreenPictures(state.general.mode)],
);
export const ExerciseSettingsScreen = lazyScreen(() =>
  import('../exercises/settings/ExerciseSettingsScreen').then((m) => m.ExerciseSettingsScreen),
);
export const ProfileScreen = lazyScreen(() => import('../screens/profile/ProfileScreen').then((m) => m.ProfileScreen));
export const ContactScreen = lazyScreen(() => import('../screens/contact/ContactScreen').then((m) => m.ContactScreen));
export const HelpScreen = lazyScreen(() => import('../screens/help/HelpScreen').then((m) => m.HelpScreen));
export const HistoryScreen = lazyScreen(() => import('../screens/history/HistoryScreen').then((m) => m.HistoryScreen));
export const WorksheetScreen = lazyScreen(() => import('../worksheets/screen/WorksheetScreen').then((m) => m.WorksheetScreen));
