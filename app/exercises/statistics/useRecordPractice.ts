import { useCallback } from 'react';
import { useApiClient } from '../../api/clientSource';
import { SOFTWARE_LOG } from '../../api/operations';
import { saveStudentTodayTime, saveStudentTotalTime } from '../../store';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { practiceRecording, type FinishedPractice } from './practiceRecording';

export type PracticeRun = Pick<FinishedPractice, 'spentTime' | 'counts'>;

/**
 * Records a finished run of the signed-in user. A child (mode student) gets today's practice and
 * the practice history in the store, and the activity log on the server; the log is not waited
 * for, a failure is the client's to show, and the run is not sent again. A graduate's run goes
 * into the history only, so a graduate's own history exists; a teacher's run is not recorded.
 */
export function useRecordPractice(): (run: PracticeRun) => void {
  const loadClient = useApiClient();
  const dispatch = useAppDispatch();
  const mode = useAppSelector((state) => state.general.mode);
  const userId = useAppSelector((state) => state.user.id);
  const programKey = useAppSelector((state) => state.general.program?.programKey);
  return useCallback(
    (run) => {
      // Runs are started from a program card; without one there is no program to count them for.
      if (!programKey || mode === 'teacher') return;
      const { save, log } = practiceRecording({ ...run, userId, programKey, finishedAt: new Date() });
      dispatch(saveStudentTotalTime(save));
      if (mode !== 'student') return;
      dispatch(saveStudentTodayTime(save));
      loadClient()
        .then((client) => client.mutate({ mutation: SOFTWARE_LOG, variables: { input: log } }))
        .catch(() => undefined);
    },
    [loadClient, dispatch, mode, programKey, userId],
  );
}
