import { faPlus } from '@fortawesome/free-solid-svg-icons';
import ButtonBase from '@mui/material/ButtonBase';
import Typography from '@mui/material/Typography';
import { useTranslation } from 'react-i18next';
import { Icon } from '../../frame';
import { CARD_HEIGHT, CARD_WIDTH } from './StudentCard';

export function AddStudentTile({ disabled = false, onAdd }: { disabled?: boolean; onAdd(): void }) {
  const { t } = useTranslation();
  return (
    <ButtonBase
      disabled={disabled}
      onClick={onAdd}
      sx={{
        opacity: disabled ? 0.6 : 1,
        width: CARD_WIDTH,
        height: CARD_HEIGHT,
        flexDirection: 'column',
        gap: 3,
        border: '3px dashed',
        borderColor: 'grey.400',
        borderRadius: '20px',
        bgcolor: 'transparent.light',
        color: 'grey.600',
        '&:hover': { borderColor: 'primary.main', color: 'primary.main' },
      }}
    >
      <Icon icon={faPlus} style={{ fontSize: 56 }} />
      <Typography variant="title2">{t('addStudent')}</Typography>
    </ButtonBase>
  );
}
