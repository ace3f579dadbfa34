import { faMinus, faPlus } from '@fortawesome/free-solid-svg-icons';
import ButtonBase from '@mui/material/ButtonBase';
import Typography from '@mui/material/Typography';
import { useTranslation } from 'react-i18next';
import { Icon } from '../../frame';
import { FIXED_TEXTS } from './fixedTexts';

/** Removes its row; greyed and inert while its row is the only one. */
export function RemoveRowButton({ enabled, onRemove }: { enabled: boolean; onRemove(): void }) {
  const { t } = useTranslation();
  return (
    <ButtonBase
      aria-label={t('worksheet.removeRow')}
      disabled={!enabled}
      onClick={onRemove}
      sx={{
        width: 25,
        height: 25,
        borderRadius: '6px',
        bgcolor: enabled ? 'primary.main' : 'grey.200',
        color: enabled ? '#fff' : '#000',
      }}
    >
      <Icon icon={faMinus} />
    </ButtonBase>
  );
}

/** Appends a copy of the last row. */
export function AddRowButton({ onAdd }: { onAdd(): void }) {
  return (
    <ButtonBase
      onClick={onAdd}
      sx={{ width: '100%', height: 36, mt: 2, gap: 2, borderRadius: '10px', bgcolor: 'grey.100', color: 'grey.A100' }}
    >
      <Icon icon={faPlus} />
      <Typography variant="settingValue">{FIXED_TEXTS.addRow}</Typography>
    </ButtonBase>
  );
}
