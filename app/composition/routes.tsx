import { isValidElement, Suspense } from 'react';
import { createRoutesFromElements, matchRoutes, Route, Routes, useLocation } from 'react-router-dom';
import { programOpened, programsForMode } from '../exercises/catalogue/programs';
import { ExerciseRunScreen } from '../exercises/run/ExerciseRunScreen';
import { codeNeededBy, type LazyScreen } from '../frame/lazyScreen';
import { ScreenErrorBoundary } from '../frame/ScreenErrorBoundary';
import { ModeChooser } from '../screens/modeChooser/ModeChooser';
import type { RootState } from '../store';
import { OnlineOnly } from './guards/OnlineOnly';
import { SignedInOnly } from './guards/SignedInOnly';
import { SignedOutOnly } from './guards/SignedOutOnly';
import { NextScreensFetcher } from './NextScreensFetcher';
import { isPlainPath } from './plainPath';
import {
  AddStudentScreen,
  ConfirmAccountScreen,
  ContactScreen,
  ExerciseSettingsScreen,
  ForgotCodeScreen,
  ForgotPasswordScreen,
  GraduateLoginScreen,
  HelpScreen,
  HistoryScreen,
  NewPasswordScreen,
  NotificationsScreen,
  ProfileScreen,
  ProgramScreen,
  RegisterScreen,
  StudentsScreen,
  TeacherLoginScreen,
  WebSignInScreen,
  WorksheetScreen,
} from './screens';
import { DeepLinkListener } from './startup/DeepLinkListener';
import type { Rehearsal } from './startup/rehearseScreen';
import { StoreMessage } from './StoreMessage';
import { WaitForScreenCode } from './startup/WaitForScreenCode';

/**
 * Guards wrap the paths below them and are checked outer first. Paths match exactly: letter case
 * counts on every route, and a path not written plainly matches none.
 */
const routeTree = (
  <>
    <Route element={<SignedOutOnly />}>
      <Route caseSensitive path="/" element={<ModeChooser />} />
      <Route caseSensitive path="/students" element={<StudentsScreen />} />
      <Route caseSensitive path="/teacher/login" element={<TeacherLoginScreen />} />
      <Route element={<OnlineOnly />}>
        <Route caseSensitive path="/students/add" element={<AddStudentScreen />} />
        <Route caseSensitive path="/students/forgot" element={<ForgotCodeScreen />} />
      </Route>
    </Route>

    <Route element={<SignedInOnly />}>
      <Route caseSensitive path="/programs" element={<ProgramScreen />} />
      <Route caseSensitive path="/profile" element={<ProfileScreen />} />
      <Route caseSensitive path="/contact" element={<ContactScreen />} />
      <Route caseSensitive path="/exercise" element={<ExerciseRunScreen />} />
      <Route caseSensitive path="/exercise/settings" element={<ExerciseSettingsScreen />} />
      <Route caseSensitive path="/graduated/help" element={<HelpScreen />} />
      <Route caseSensitive path="/teacher/exam" element={<WorksheetScreen />} />
      <Route element={<OnlineOnly />}>
        <Route caseSensitive path="/graduated/notifications" element={<NotificationsScreen />} />
      </Route>
    </Route>

    <Route element={<OnlineOnly />}>
      <Route caseSensitive path="/graduated/auth" element={<WebSignInScreen />} />
      <Route element={<SignedOutOnly />}>
        <Route caseSensitive path="/graduated/login" element={<GraduateLoginScreen />} />
        <Route caseSensitive path="/graduated/register" element={<RegisterScreen />} />
        <Route caseSensitive path="/graduated/register/confirm" element={<ConfirmAccountScreen />} />
        <Route caseSensitive path="/graduated/forgot" element={<ForgotPasswordScreen />} />
        <Route caseSensitive path="/graduated/forgot/confirm" element={<NewPasswordScreen />} />
      </Route>
    </Route>

    {/* A child's practice, opened from its card on the students list or from the profile. */}
    <Route caseSensitive path="/history" element={<HistoryScreen />} />

    {/* Any other path shows nothing; the message dialog still works. */}
    <Route path="*" element={null} />
  </>
);

/**
 * Screens whose first drawing outlasted a user's wait on a two-core machine (100 ms), drawn ahead
 * once from a screen they are likely next from, in a mode that opens them (see NextScreensFetcher,
 * rehearseScreen). Program settings: its drop-downs' and inputs' code, style rules and
 * first layout made it 180-200 ms the first time, 75 ms after; the worksheets, 100-110 ms.
 */
const REHEARSALS: readonly Rehearsal[] = [
  {
    path: '/exercise/settings',
    screen: ExerciseSettingsScreen,
    leaving: (state) => programOpened(programsForMode(state.general.mode)[0]),
  },
  { path: '/teacher/exam', screen: WorksheetScreen, leaving: () => [] },
];

const routeObjects = createRoutesFromElements(routeTree);

/** A guard route's element: whether it shows the routes below it in `state`. */
interface Guard {
  letsThrough(state: RootState): boolean;
}

const isGuard = (type: unknown): type is Guard => typeof type === 'function' && 'letsThrough' in type;

/**
 * The lazily read screens that showing `path` in `state` waits for. With `throughGuards`, also the
 * screens that a guard would not show in this state: the code a later state may need.
 */
export function codeNeededAt(path: string, state: RootState, { throughGuards = false } = {}): readonly LazyScreen[] {
  const code: LazyScreen[] = [];
  for (const { route } of matchRoutes(routeObjects, path) ?? []) {
    if (!isValidElement(route.element)) continue;
    const { type } = route.element;
    if (!throughGuards && isGuard(type) && !type.letsThrough(state)) break;
    code.push(...codeNeededBy(type, state));
  }
  return code;
}

function RouteTable() {
  const { pathname } = useLocation();
  if (!isPlainPath(pathname)) return null;
  return <Routes>{routeTree}</Routes>;
}

/**
 * The route table, the one message dialog over every screen, and the deep-link listener. A screen
 * or message that fails to draw is caught, and a link can still lead away from the failure. A
 * navigation waits for the code of the screen it opens, so the old screen stays until the new one
 * can be drawn; only a screen opened otherwise (the first, or by going back) shows nothing
 * meanwhile.
 */
export function AppRoutes() {
  return (
    <WaitForScreenCode codeNeededAt={codeNeededAt}>
      <ScreenErrorBoundary>
        <Suspense fallback={null}>
          <RouteTable />
        </Suspense>
        <StoreMessage />
      </ScreenErrorBoundary>
      <DeepLinkListener />
      <NextScreensFetcher codeNeededAt={codeNeededAt} rehearsals={REHEARSALS} />
    </WaitForScreenCode>
  );
}
