import { useTranslation } from 'react-i18next';
import { showMsg } from '../../store';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { directWorksheet, type DirectWorksheetExercise } from '../directWorksheets';
import { DownloadButton } from './DownloadButton';
import { SettingsView } from './SettingsView';
import { DIRECT_WORKSHEET_SHEETS } from './sheets';
import { useWorksheetDownload } from './useWorksheetDownload';

/** Ten-digit addition, multiplication and the calendar: the rows straight to a printable sheet. */
export function DirectWorksheet({ exercise }: { exercise: DirectWorksheetExercise }) {
  const { t } = useTranslation();
  const dispatch = useAppDispatch();
  const exam = useAppSelector((state) => state.exam);
  const { download, progress } = useWorksheetDownload();

  const press = () => {
    const outcome = directWorksheet(exercise, exam);
    if (outcome.error) dispatch(showMsg({ type: 'error', desc: t(outcome.error) }));
    else download(outcome.data);
  };

  return (
    <SettingsView
      sheet={DIRECT_WORKSHEET_SHEETS[exercise]}
      button={<DownloadButton progress={progress} onPress={press} />}
    />
  );
}
