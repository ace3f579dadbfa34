import { useCallback } from 'react';
import { useTranslation } from 'react-i18next';
import type { TranslationKey } from '../../../i18n';
import { showMsg, type MessageType } from '../../../store';
import { useAppDispatch } from '../../../store/hooks';

/** Raises the one message dialog with a translated text, optionally leading somewhere on closing. */
export function useMessage() {
  const { t } = useTranslation();
  const dispatch = useAppDispatch();
  return useCallback(
    (type: MessageType, key: TranslationKey, { values, navigateTo }: { values?: Record<string, unknown>; navigateTo?: string } = {}) =>
      dispatch(showMsg({ type, desc: t(key, { ...values }), ...(navigateTo ? { navigateTo } : {}) })),
    [dispatch, t],
  );
}
