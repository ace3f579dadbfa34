import type { RootState, StudentRecord, UserRecord } from '../../store';

/** What the ways into the history screen hand it as navigation state. */
export interface HistoryRequest {
  userId: string;
}

function requestedUserId(state: unknown): string | null {
  if (typeof state !== 'object' || state === null) return null;
  const { userId } = state as Partial<Record<keyof HistoryRequest, unknown>>;
  return typeof userId === 'string' ? userId : null;
}

/**
 * Whose history the screen may show: signed in, the user's own (teachers keep none); signed out, a
 * child on this device's list. Anything else shows nothing.
 */
export function historySubject(
  { user, students, general }: Pick<RootState, 'user' | 'students' | 'general'>,
  navigationState: unknown,
): UserRecord | StudentRecord | null {
  const userId = requestedUserId(navigationState);
  if (userId === null) return null;
  if (user.loggedIn) return general.mode !== 'teacher' && user.id === userId ? user : null;
  return students.find((student) => student.id === userId) ?? null;
}
