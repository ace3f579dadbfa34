import { useCallback, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { languageTag, type TranslationKey } from '../../i18n';
import { showMsg } from '../../store';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { WorksheetRenderError } from '../pdf/renderError';
import type { WorksheetData } from '../worksheetData';
import { documentFile, type DocumentFailures } from './documentFile';
import { saveWorksheet, WorksheetSaveError } from './saveWorksheet';

export interface WorksheetDownload {
  /** Makes and saves one document; every press makes its own. */
  download(data: WorksheetData): void;
  /** The share of the latest document drawn so far, or null when none is being drawn. */
  progress: number | null;
}

/** The message for a failure, in the words of the document that failed. */
function messageOf(error: unknown, failures: DocumentFailures): TranslationKey {
  if (error instanceof WorksheetRenderError) return failures.render;
  if (error instanceof WorksheetSaveError) return error.translationKey;
  return failures.save;
}

export function useWorksheetDownload(): WorksheetDownload {
  const { t } = useTranslation();
  const dispatch = useAppDispatch();
  const language = useAppSelector((state) => state.general.language);
  const [progress, setProgress] = useState<number | null>(null);
  const latest = useRef(0);

  const download = useCallback(
    (data: WorksheetData) => {
      const job = ++latest.current;
      // Only the latest press shows its progress; an earlier one still finishes and saves.
      const report = (share: number | null) => {
        if (latest.current === job) setProgress(share !== null && share < 1 ? share : null);
      };
      report(0);
      const locale = { language: languageTag(language), created: new Date(), sheetCodeLabel: t('worksheet.sheetCode') };
      saveWorksheet(data, locale, report)
        .catch((error: unknown) => {
          // The cause (the host's text of an I/O error, say) is for the console only.
          console.error('The worksheet was not saved:', error);
          dispatch(showMsg({ type: 'error', desc: t(messageOf(error, documentFile(data).failures)) }));
        })
        .finally(() => report(null));
    },
    [dispatch, language, t],
  );

  return { download, progress };
}
