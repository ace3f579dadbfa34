// Account actions that other screens start: picking and removing a student of the device's list,
// signing out, switching students, and the token check of the program list.
import { useCallback, useEffect, useRef } from 'react';
import { useStore } from 'react-redux';
import { useNavigate } from 'react-router-dom';
import { removeStudent, type AppStore, type StudentRecord } from '../../store';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { useApiClient } from '../clientSource';
import { usePresentError } from '../errorPresenter';
import { studentIdentity } from '../identity';
import type { SigningContext } from '../link/authorizationStep';
import {
  SOFTWARE_USER_LOGOUT,
  SOFTWARE_USER_VERIFY_ACCESS_TOKEN,
  USER_LOGOUT,
  USER_VERIFY_ACCESS_TOKEN,
} from '../operations';
import { removeStudentTokens } from '../tokenStore';
import { asRemoval } from './removals';
import { endSession, pickStudent } from './session';

/** Signs in a student of the list with its kept tokens and opens its programs. */
export function usePickStudent(): (student: StudentRecord) => void {
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  return useCallback(
    (student) => {
      pickStudent(dispatch, student);
      navigate('/programs');
    },
    [dispatch, navigate],
  );
}

/**
 * Signs a student of the list out on the server with its own tokens, then takes it off the device.
 * The request, any renewal and its repeat use that student's entry in the student token map, never
 * the current slots, so picking another student meanwhile changes nothing for either of them.
 * Resolves to whether it was removed; on failure the student and its tokens stay and the error shows.
 */
export function useRemoveStudent(): (student: StudentRecord) => Promise<boolean> {
  const loadClient = useApiClient();
  const store = useStore() as AppStore;
  const presentError = usePresentError();
  return useCallback(
    (student) =>
      asRemoval(async () => {
        const context: SigningContext = { identity: studentIdentity(student.id) };
        const request = loadClient().then((client) =>
          client.mutate({ mutation: SOFTWARE_USER_LOGOUT, fetchPolicy: 'no-cache', context }),
        );
        try {
          await untilSettledOrGone(request, store, student.id);
        } catch (failure) {
          presentError(failure);
          return false;
        }
        removeStudentTokens(student.id);
        store.dispatch(removeStudent(student.id));
        return true;
      }),
    [loadClient, store, presentError],
  );
}

/**
 * Settles with `request`, or as soon as the student has left the device: a forced sign-out that
 * takes it off may abandon the request, which then never settles.
 */
function untilSettledOrGone(request: Promise<unknown>, store: AppStore, studentId: string): Promise<unknown> {
  let stopWatching = () => {};
  const gone = new Promise<void>((resolve) => {
    stopWatching = store.subscribe(() => {
      if (!store.getState().students.some((student) => student.id === studentId)) resolve();
    });
  });
  return Promise.race([request, gone]).finally(() => stopWatching());
}

/** Graduates and teachers sign out on the server first; when that fails they stay signed in. */
export function useSignOut(): () => Promise<void> {
  const loadClient = useApiClient();
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  const presentError = usePresentError();
  const mode = useAppSelector((state) => state.general.mode);
  return useCallback(async () => {
    try {
      const client = await loadClient();
      await client.mutate({ mutation: mode === 'graduated' ? USER_LOGOUT : SOFTWARE_USER_LOGOUT });
    } catch (failure) {
      presentError(failure);
      return;
    }
    endSession(dispatch);
    navigate('/');
  }, [loadClient, dispatch, mode, navigate, presentError]);
}

/** A student leaves the program without telling the server; it stays on the device, ready to be picked. */
export function useSwitchStudent(): () => void {
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  return useCallback(() => {
    endSession(dispatch);
    navigate('/students');
  }, [dispatch, navigate]);
}

/**
 * Asks the server once, when the calling screen opens, whether the access token still holds. The
 * answer is not read: the request gives the client the occasion to renew the token or to sign the
 * user out before practice starts.
 */
export function useTokenCheck(): void {
  const loadClient = useApiClient();
  const mode = useAppSelector((state) => state.general.mode);
  const sent = useRef(false);
  useEffect(() => {
    if (sent.current) return;
    sent.current = true;
    const query = mode === 'graduated' ? USER_VERIFY_ACCESS_TOKEN : SOFTWARE_USER_VERIFY_ACCESS_TOKEN;
    // A transport failure is shown by the client itself; nothing else here needs the outcome.
    loadClient()
      .then((client) => client.query({ query, fetchPolicy: 'no-cache' }))
      .catch(() => undefined);
  }, [loadClient, mode]);
}
