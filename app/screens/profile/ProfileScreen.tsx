import Box from '@mui/material/Box';
import Card from '@mui/material/Card';
import Stack from '@mui/material/Stack';
import Switch from '@mui/material/Switch';
import Typography from '@mui/material/Typography';
import { useContext, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router-dom';
import { useSignOut, useSwitchStudent } from '../../api/accounts';
import { LANGUAGES, setLanguage, type LanguageCode } from '../../i18n';
import { changeLanguage, changeSound } from '../../store';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { BackButton, HeaderBar, PageLayout, PrimaryButton } from '../../frame';
import { ScreenCodeReady } from '../../frame/lazyScreen';
import type { HistoryRequest } from '../history/historySubject';
import { LanguageDialog } from './LanguageDialog';
import { ProfileBand } from './ProfileBand';
import { ProfileRow } from './ProfileRow';

/** A student leaves by switching users; graduates and teachers sign out on the server. */
function LeaveButton() {
  const { t } = useTranslation();
  const mode = useAppSelector((state) => state.general.mode);
  const switchStudent = useSwitchStudent();
  const signOut = useSignOut();
  const codeReady = useContext(ScreenCodeReady);
  const [signingOut, setSigningOut] = useState(false);

  // The sign-out waits for the list's code: made first, this screen's guard would lead to the mode
  // chooser while the list is being read.
  if (mode === 'student')
    return (
      <PrimaryButton title={t('auth.switchUsers')} onClick={() => void codeReady('/students').then(switchStudent)} />
    );

  const leave = async () => {
    setSigningOut(true);
    await signOut();
    // On success the screen is gone; on failure it stays with the user signed in.
    setSigningOut(false);
  };
  return <PrimaryButton title={t('auth.logout')} loading={signingOut} onClick={() => void leave()} />;
}

/** "/profile": who is signed in, the sound and language switches, and the way out. */
export function ProfileScreen() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const dispatch = useAppDispatch();
  const user = useAppSelector((state) => state.user);
  const { mode, sound, language } = useAppSelector((state) => state.general);
  const [choosingLanguage, setChoosingLanguage] = useState(false);
  const flag = (LANGUAGES.find((entry) => entry.code === language) ?? LANGUAGES[0]).flag;

  const chooseLanguage = (code: LanguageCode) => {
    void setLanguage(code);
    dispatch(changeLanguage(code));
    setChoosingLanguage(false);
  };

  return (
    <PageLayout
      header={
        <HeaderBar>
          <BackButton />
        </HeaderBar>
      }
    >
      <Stack alignItems="center" spacing={5} sx={{ m: 'auto' }}>
        <Card data-testid="profile-panel" sx={{ width: 450, p: 0 }}>
          <ProfileBand user={user} />
          <ProfileRow
            title={t('sound')}
            role="switch"
            checked={sound}
            onClick={() => dispatch(changeSound())}
            end={
              <Switch
                checked={sound}
                tabIndex={-1}
                sx={{ pointerEvents: 'none' }}
                slotProps={{ input: { 'aria-hidden': true } }}
              />
            }
          />
          {mode !== 'teacher' && (
            <ProfileRow
              title={t('history.title')}
              onClick={() => navigate('/history', { state: { userId: user.id } satisfies HistoryRequest })}
            />
          )}
          <ProfileRow title={t('contact.contact')} onClick={() => navigate('/contact')} />
          {mode === 'graduated' && (
            <>
              <ProfileRow title={t('help.help')} onClick={() => navigate('/graduated/help')} />
              <ProfileRow title={t('notifications')} onClick={() => navigate('/graduated/notifications')} />
            </>
          )}
          <ProfileRow
            title={t('language')}
            onClick={() => setChoosingLanguage(true)}
            end={<Box component="img" src={flag} alt="" sx={{ width: 30, borderRadius: '3px', display: 'block' }} />}
          />
        </Card>
        <LeaveButton />
        <Typography variant="body1" sx={{ color: 'grey.500' }}>{`v${__APP_VERSION__}`}</Typography>
      </Stack>
      <LanguageDialog open={choosingLanguage} current={language} onChoose={chooseLanguage} />
    </PageLayout>
  );
}
