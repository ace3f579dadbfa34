import { faVolumeHigh, faVolumeXmark } from '@fortawesome/free-solid-svg-icons';
import ButtonBase from '@mui/material/ButtonBase';
import { useTranslation } from 'react-i18next';
import { Icon } from '../../frame';
import { changeSound } from '../../store';
import { useAppDispatch, useAppSelector } from '../../store/hooks';

export function SoundToggle() {
  const { t } = useTranslation();
  const sound = useAppSelector((state) => state.general.sound);
  const dispatch = useAppDispatch();
  return (
    <ButtonBase
      onClick={() => dispatch(changeSound())}
      aria-label={t('sound')}
      aria-pressed={sound}
      sx={{
        width: 44,
        height: 44,
        borderRadius: '50%',
        bgcolor: 'transparent.light',
        backdropFilter: 'blur(6px)',
        color: 'grey.A100',
        fontSize: 18,
      }}
    >
      <Icon icon={sound ? faVolumeHigh : faVolumeXmark} />
    </ButtonBase>
  );
}
