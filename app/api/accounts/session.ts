// Steps that change who is signed in; each runs whole on the interface thread.
import { addStudent, changeUser, userLogout, type AppDispatch, type StudentRecord, type UserRecord } from '../../store';
import {
  clearAccessToken,
  getStudentTokens,
  putStudentTokens,
  setAccessToken,
  writeRefreshToken,
} from '../tokenStore';
import { isCompleteLink, linkUser, studentRecord, type LinkRecord, type StudentSignIn } from './records';

/** The tokens are in place before the user changes, so the first request sent for it carries them. */
export function beginSession(
  dispatch: AppDispatch,
  tokens: { accessToken: string; refreshToken: string },
  user: UserRecord,
): void {
  setAccessToken(tokens.accessToken);
  writeRefreshToken(tokens.refreshToken);
  dispatch(changeUser(user));
}

/** A student added by code stays on the device with its tokens; it is not signed in yet. */
export function keepAddedStudent(
  dispatch: AppDispatch,
  signIn: { token: string; refreshToken: string; student: StudentSignIn },
  character: number,
): StudentRecord {
  const record = studentRecord(signIn.student, character);
  putStudentTokens(record.id, { accessToken: signIn.token, refreshToken: signIn.refreshToken });
  dispatch(addStudent(record));
  return record;
}

/** Signs in a student of the device's list with the tokens kept for it. */
export function pickStudent(dispatch: AppDispatch, student: StudentRecord): void {
  const tokens = getStudentTokens(student.id);
  setAccessToken(tokens.accessToken);
  writeRefreshToken(tokens.refreshToken ?? '');
  dispatch(changeUser(student));
}

/**
 * Signs in the graduate a web sign-in link names. No access token comes with the link: requests
 * carry the fallback token until the renewal gets one from the link's refresh token.
 * Returns false, changing nothing, for a link that lacks the account or the refresh token.
 */
export function completeWebSignIn(dispatch: AppDispatch, link: LinkRecord): boolean {
  if (!isCompleteLink(link)) return false;
  clearAccessToken();
  dispatch(changeUser(linkUser(link)));
  writeRefreshToken(link.refreshToken);
  return true;
}

/** Nobody is signed in any more; a student keeps its tokens in the student token map. */
export function endSession(dispatch: AppDispatch): void {
  clearAccessToken();
  dispatch(userLogout());
}
