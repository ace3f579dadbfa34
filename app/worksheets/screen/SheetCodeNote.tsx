import Typography from '@mui/material/Typography';
import { useTranslation } from 'react-i18next';
import type { SheetCode } from '../sheetCode';

/** The code of the sheet just made, to write down: it makes the same sheet again. */
export function SheetCodeNote({ code }: { code: SheetCode }) {
  const { t } = useTranslation();
  return (
    <Typography variant="settingLabel" role="status">
      {t('worksheet.sheetCode')}:{' '}
      <Typography component="span" variant="settingValue" sx={{ letterSpacing: '0.08em' }}>
        {code}
      </Typography>
    </Typography>
  );
}
