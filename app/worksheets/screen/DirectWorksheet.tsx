import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { showMsg } from '../../store';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { directWorksheet, type DirectWorksheetExercise } from '../directWorksheets';
import { newSheetCode, type SheetCode } from '../sheetCode';
import { DownloadButton } from './DownloadButton';
import { ReprintField } from './ReprintField';
import { SettingsView } from './SettingsView';
import { SheetActions } from './SheetActions';
import { DIRECT_WORKSHEET_SHEETS } from './sheets';
import { useWorksheetDownload } from './useWorksheetDownload';

/**
 * Ten-digit addition, multiplication and the calendar: the rows straight to a printable sheet,
 * drawn from a new code, or again from a code typed in.
 */
export function DirectWorksheet({ exercise }: { exercise: DirectWorksheetExercise }) {
  const { t } = useTranslation();
  const dispatch = useAppDispatch();
  const exam = useAppSelector((state) => state.exam);
  const { download, progress } = useWorksheetDownload();
  const [made, setMade] = useState<SheetCode | null>(null);

  const make = (code: SheetCode) => {
    const outcome = directWorksheet(exercise, exam, code);
    if (outcome.error) {
      dispatch(showMsg({ type: 'error', desc: t(outcome.error) }));
      return;
    }
    setMade(code);
    download(outcome.data);
  };

  return (
    <SettingsView
      sheet={DIRECT_WORKSHEET_SHEETS[exercise]}
      button={
        <SheetActions code={made} reprint={<ReprintField action={t('worksheet.printAgain')} onCode={make} />}>
          <DownloadButton progress={progress} onPress={() => make(newSheetCode())} />
        </SheetActions>
      }
    />
  );
}
