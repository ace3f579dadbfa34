import Box from '@mui/material/Box';
import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { preloadFlashFont } from '../../exercises/run';
import { PrimaryButton } from '../../frame';
import { showMsg } from '../../store';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { answerSheet, generateLiveExam, liveExamError, type LiveExamExercise } from '../liveExam';
import { newSheetCode, type SheetCode } from '../sheetCode';
import type { FlashedRow } from '../worksheetData';
import { ClassDisplay } from './ClassDisplay';
import { DownloadButton } from './DownloadButton';
import { ExamCircles, type FlashRowSettings } from './ExamCircles';
import { FIXED_TEXTS } from './fixedTexts';
import { SettingsView } from './SettingsView';
import { ReprintField } from './ReprintField';
import { SheetActions } from './SheetActions';
import { LIVE_EXAM_SHEETS } from './sheets';
import { useWorksheetDownload } from './useWorksheetDownload';
import { WorksheetPage } from './WorksheetPage';

type View = 'table' | 'list' | 'countdown' | 'flasher';

/** The rows as they were when their numbers were made, the code they were drawn from, and those numbers. */
interface Generated {
  readonly rows: readonly FlashRowSettings[];
  readonly code: SheetCode;
  readonly flashed: readonly FlashedRow[];
}

/**
 * Addition, subtraction and the mixed exercise: every row becomes one flashed sequence shown to
 * the class, and the answer sheet lists them all. The view, the numbers and the last row played
 * last as long as the screen is shown.
 */
export function LiveExam({ exercise }: { exercise: LiveExamExercise }) {
  const { t } = useTranslation();
  const dispatch = useAppDispatch();
  const exam = useAppSelector((state) => state.exam);
  const { download, progress } = useWorksheetDownload();
  const [view, setView] = useState<View>('table');
  const [generated, setGenerated] = useState<Generated | null>(null);
  const [lastPlayed, setLastPlayed] = useState<number | null>(null);
  useEffect(preloadFlashFont, []);

  /** A new code makes new numbers; a typed one, the numbers (and answer sheet) it made before. */
  const start = (code: SheetCode) => {
    const error = liveExamError(exercise, exam);
    if (error) {
      dispatch(showMsg({ type: 'error', desc: t(error) }));
      return;
    }
    // The table is shown only while nothing is generated, so every start makes new numbers.
    const rows = exam[LIVE_EXAM_SHEETS[exercise].list] as readonly FlashRowSettings[];
    setGenerated({ rows, code, flashed: generateLiveExam(exercise, exam, code) });
    setView('list');
  };

  const backToTable = () => {
    setGenerated(null);
    setLastPlayed(null);
    setView('table');
  };

  const play = (index: number) => {
    setLastPlayed(index);
    setView('countdown');
  };

  if (view === 'table' || !generated) {
    return (
      <SettingsView
        sheet={LIVE_EXAM_SHEETS[exercise]}
        button={
          <SheetActions code={null} reprint={<ReprintField action={t('worksheet.startWithCode')} onCode={start} />}>
            <PrimaryButton title={FIXED_TEXTS.start} onClick={() => start(newSheetCode())} />
          </SheetActions>
        }
      />
    );
  }
  if ((view === 'countdown' || view === 'flasher') && lastPlayed !== null) {
    return (
      <ClassDisplay
        counting={view === 'countdown'}
        numbers={generated.flashed[lastPlayed].numbers}
        speed={generated.rows[lastPlayed].speed}
        onCounted={() => setView('flasher')}
        onDone={() => setView('list')}
      />
    );
  }
  return (
    <WorksheetPage onBack={backToTable}>
      <Box sx={{ m: 'auto', display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 8 }}>
        <ExamCircles rows={generated.rows} lastPlayed={lastPlayed} onPlay={play} />
        <SheetActions code={generated.code}>
          <DownloadButton progress={progress} onPress={() => download(answerSheet(generated.flashed, generated.code))} />
        </SheetActions>
      </Box>
    </WorksheetPage>
  );
}
