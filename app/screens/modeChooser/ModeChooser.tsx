import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router-dom';
import { changeMode, type Mode } from '../../store';
import { useAppDispatch } from '../../store/hooks';
import { HeaderBar, PageLayout, PrimaryButton } from '../../frame';
import { LanguagePicker } from './LanguagePicker';
import { SoundToggle } from './SoundToggle';
import './ModeChooser.css';

/** Where each choice leads: students pick themselves from the device's list, graduates sign in. */
const NEXT_PATH: Record<Exclude<Mode, 'teacher'>, string> = {
  student: '/students',
  graduated: '/graduated/login',
};

export function ModeChooser() {
  const { t } = useTranslation();
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  const choose = (mode: keyof typeof NEXT_PATH) => {
    dispatch(changeMode(mode));
    navigate(NEXT_PATH[mode]);
  };

  return (
    <PageLayout
      backgroundImage="/images/bg2.png"
      header={
        <HeaderBar>
          <LanguagePicker />
          <SoundToggle />
        </HeaderBar>
      }
    >
      <div className="mode-chooser">
        <img className="mode-chooser__logo" src="/images/logo.png" alt="ZinTaro Math" />
        <img className="mode-chooser__character" src="/images/monster_3_1.png" alt="" />
        <div className="mode-chooser__choices">
          <PrimaryButton title={t('student')} onClick={() => choose('student')} />
          <PrimaryButton title={t('graduated')} onClick={() => choose('graduated')} />
        </div>
        <h6 className="mode-chooser__version">v{__APP_VERSION__}</h6>
      </div>
    </PageLayout>
  );
}
