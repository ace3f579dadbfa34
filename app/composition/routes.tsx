import { Route, Routes, useLocation } from 'react-router-dom';
import { ProgramScreen } from '../exercises/catalogue/ProgramScreen';
import { ExerciseRunScreen } from '../exercises/run/ExerciseRunScreen';
import { ExerciseSettingsScreen } from '../exercises/settings/ExerciseSettingsScreen';
import {
  AddStudentScreen,
  ConfirmAccountScreen,
  ForgotCodeScreen,
  ForgotPasswordScreen,
  GraduateLoginScreen,
  NewPasswordScreen,
  RegisterScreen,
  TeacherLoginScreen,
  WebSignInScreen,
} from '../screens/accounts';
import { ContactScreen } from '../screens/contact/ContactScreen';
import { MessageDialog, ScreenErrorBoundary } from '../frame';
import { OnlineOnly } from './guards/OnlineOnly';
import { SignedInOnly } from './guards/SignedInOnly';
import { SignedOutOnly } from './guards/SignedOutOnly';
import { HelpScreen } from '../screens/help/HelpScreen';
import { ModeChooser } from '../screens/modeChooser/ModeChooser';
import { NotificationsScreen } from '../screens/notifications/NotificationsScreen';
import { isPlainPath } from './plainPath';
import { ProfileScreen } from '../screens/profile/ProfileScreen';
import { DeepLinkListener } from './startup/DeepLinkListener';
import { StudentsScreen } from '../screens/students/StudentsScreen';
import { WorksheetScreen } from '../worksheets';

/**
 * Guards wrap the paths below them and are checked outer first. Paths match exactly: letter case
 * counts on every route, and a path not written plainly matches none.
 */
function RouteTable() {
  const { pathname } = useLocation();
  if (!isPlainPath(pathname)) return null;
  return (
    <Routes>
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

      {/* Any other path shows nothing; the message dialog still works. */}
      <Route path="*" element={null} />
    </Routes>
  );
}

/**
 * The route table, the one message dialog over every screen, and the deep-link listener. A screen
 * or message that fails to draw is caught, and a link can still lead away from the failure.
 */
export function AppRoutes() {
  return (
    <>
      <ScreenErrorBoundary>
        <RouteTable />
        <MessageDialog />
      </ScreenErrorBoundary>
      <DeepLinkListener />
    </>
  );
}
