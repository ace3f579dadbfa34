import { Route, Routes } from 'react-router-dom';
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
} from './accounts';
import { ContactScreen } from './contact/ContactScreen';
import { MessageDialog } from './frame';
import { OnlineOnly } from './guards/OnlineOnly';
import { SignedInOnly } from './guards/SignedInOnly';
import { SignedOutOnly } from './guards/SignedOutOnly';
import { HelpScreen } from './help/HelpScreen';
import { ModeChooser } from './modeChooser/ModeChooser';
import { NotBuiltYet } from './NotBuiltYet';
import { NotificationsScreen } from './notifications/NotificationsScreen';
import { ProfileScreen } from './profile/ProfileScreen';
import { DeepLinkListener } from './startup/DeepLinkListener';
import { StudentsScreen } from './students/StudentsScreen';

/** Guards wrap the paths below them and are checked outer first; paths match exactly. */
function RouteTable() {
  return (
    <Routes>
      <Route element={<SignedOutOnly />}>
        <Route path="/" element={<ModeChooser />} />
        <Route path="/students" element={<StudentsScreen />} />
        <Route path="/teacher/login" element={<TeacherLoginScreen />} />
        <Route element={<OnlineOnly />}>
          <Route path="/students/add" element={<AddStudentScreen />} />
          <Route path="/students/forgot" element={<ForgotCodeScreen />} />
        </Route>
      </Route>

      <Route element={<SignedInOnly />}>
        <Route path="/programs" element={<ProgramScreen />} />
        <Route path="/profile" element={<ProfileScreen />} />
        <Route path="/contact" element={<ContactScreen />} />
        <Route path="/exercise" element={<ExerciseRunScreen />} />
        <Route path="/exercise/settings" element={<ExerciseSettingsScreen />} />
        <Route path="/graduated/help" element={<HelpScreen />} />
        <Route path="/teacher/exam" element={<NotBuiltYet screen="worksheets" />} />
        <Route element={<OnlineOnly />}>
          <Route path="/graduated/notifications" element={<NotificationsScreen />} />
        </Route>
      </Route>

      <Route element={<OnlineOnly />}>
        <Route path="/graduated/auth" element={<WebSignInScreen />} />
        <Route element={<SignedOutOnly />}>
          <Route path="/graduated/login" element={<GraduateLoginScreen />} />
          <Route path="/graduated/register" element={<RegisterScreen />} />
          <Route path="/graduated/register/confirm" element={<ConfirmAccountScreen />} />
          <Route path="/graduated/forgot" element={<ForgotPasswordScreen />} />
          <Route path="/graduated/forgot/confirm" element={<NewPasswordScreen />} />
        </Route>
      </Route>

      {/* Any other path shows nothing; the message dialog still works. */}
      <Route path="*" element={null} />
    </Routes>
  );
}

/** The route table, the one message dialog over every screen, and the deep-link listener. */
export function AppRoutes() {
  return (
    <>
      <RouteTable />
      <MessageDialog />
      <DeepLinkListener />
    </>
  );
}
