import { faCompress, faExpand } from '@fortawesome/free-solid-svg-icons';
import { useTranslation } from 'react-i18next';
import { HeaderButton } from './HeaderButton';
import type { FullScreen } from './useFullScreen';

/** The header's way into full screen, and out of it again once there. */
export function FullScreenButton({ fullScreen }: { fullScreen: FullScreen }) {
  const { t } = useTranslation();
  return (
    <HeaderButton
      icon={fullScreen.active ? faCompress : faExpand}
      title={fullScreen.active ? t('fullScreen.leave') : t('fullScreen.enter')}
      onClick={fullScreen.toggle}
    />
  );
}
