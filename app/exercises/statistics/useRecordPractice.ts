import { useApolloClient } from '@apollo/client';
import { useCallback } from 'react';
import { SOFTWARE_LOG } from '../../api/operations';
import { saveStudentTodayTime } from '../../store';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { practiceRecording, type FinishedPractice } from './practiceRecording';

export type PracticeRun = Pick<FinishedPractice, 'spentTime' | 'counts'>;

/**
 * Records a finished run of the signed-in child: today's practice in the store, and the activity
 * log on the server. The log is not waited for; a failure is the client's to show, and the run
 * is not sent again.
 */
export function useRecordPractice(): (run: PracticeRun) => void {
  const client = useApolloClient();
  const dispatch = useAppDispatch();
  const userId = useAppSelector((state) => state.user.id);
  const programKey = useAppSelector((state) => state.general.program?.programKey);
  return useCallback(
    (run) => {
      // Runs are started from a program card; without one there is no program to count them for.
      if (!programKey) return;
      const { save, log } = practiceRecording({ ...run, userId, programKey, finishedAt: new Date() });
      dispatch(saveStudentTodayTime(save));
      client.mutate({ mutation: SOFTWARE_LOG, variables: { input: log } }).catch(() => undefined);
    },
    [client, dispatch, programKey, userId],
  );
}
