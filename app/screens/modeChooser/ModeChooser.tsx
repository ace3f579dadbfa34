import Box from '@mui/material/Box';
import Stack from '@mui/material/Stack';
import Typography from '@mui/material/Typography';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router-dom';
import { changeMode, type Mode } from '../../store';
import { useAppDispatch } from '../../store/hooks';
import { HeaderBar, PageLayout, PrimaryButton } from '../../frame';
import { LanguagePicker } from './LanguagePicker';
import { SoundToggle } from './SoundToggle';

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
      <Stack alignItems="center" spacing={5} sx={{ m: 'auto' }}>
        <Box component="img" src="/images/logo.png" alt="ZinTaro Math" sx={{ height: 50 }} />
        <Box component="img" src="/images/monster_3_1.png" alt="" sx={{ height: 250 }} />
        <Stack direction="row" spacing={3}>
          <PrimaryButton title={t('student')} onClick={() => choose('student')} />
          <PrimaryButton title={t('graduated')} onClick={() => choose('graduated')} />
        </Stack>
        <Typography variant="subtitle2" sx={{ color: 'grey.500', textAlign: 'center' }}>
          v{__APP_VERSION__}
        </Typography>
      </Stack>
    </PageLayout>
  );
}
