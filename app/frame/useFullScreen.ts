import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { showMsg } from '../store';
import { useAppDispatch } from '../store/hooks';

export interface FullScreen {
  /** Whether the page fills the screen now, as the browser says. */
  readonly active: boolean;
  /** Asks for the whole screen, or gives it back. */
  toggle(): void;
}

const isFullScreen = () => document.fullscreenElement != null;

function leaveFullScreen(): void {
  if (isFullScreen()) document.exitFullscreen().catch(() => undefined);
}

/**
 * The page shown on the whole screen through the browser's own full-screen interface while the
 * calling component is shown; Escape or leaving the component leaves full screen. A refused request
 * is told to the user and changes nothing.
 */
export function useFullScreen(): FullScreen {
  const { t } = useTranslation();
  const dispatch = useAppDispatch();
  const [active, setActive] = useState(isFullScreen);

  useEffect(() => {
    const follow = () => setActive(isFullScreen());
    // Browsers leave full screen on Escape by themselves, but not every engine does for every
    // key press (Chromium ignores one sent by its automation), so the page listens too.
    const escape = (event: KeyboardEvent) => {
      if (event.key === 'Escape') leaveFullScreen();
    };
    document.addEventListener('fullscreenchange', follow);
    window.addEventListener('keydown', escape);
    return () => {
      document.removeEventListener('fullscreenchange', follow);
      window.removeEventListener('keydown', escape);
      leaveFullScreen();
    };
  }, []);

  const enter = () => {
    const page = document.documentElement;
    // An engine without the interface refuses like one that says no.
    const request = typeof page.requestFullscreen === 'function' ? page.requestFullscreen() : Promise.reject();
    request.catch(() => dispatch(showMsg({ type: 'error', desc: t('fullScreen.refused') })));
  };

  return { active, toggle: () => (isFullScreen() ? leaveFullScreen() : enter()) };
}
