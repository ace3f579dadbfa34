import { faVolumeHigh, faVolumeXmark } from '@fortawesome/free-solid-svg-icons';
import { useTranslation } from 'react-i18next';
import { Icon, PlainButton } from '../../frame';
import { changeSound } from '../../store';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import './SoundToggle.css';

export function SoundToggle() {
  const { t } = useTranslation();
  const sound = useAppSelector((state) => state.general.sound);
  const dispatch = useAppDispatch();
  return (
    <PlainButton
      className="sound-toggle"
      onClick={() => dispatch(changeSound())}
      aria-label={t('sound')}
      aria-pressed={sound}
    >
      <Icon icon={sound ? faVolumeHigh : faVolumeXmark} />
    </PlainButton>
  );
}
