import Box from '@mui/material/Box';
import { useEffect } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router-dom';
import type { TranslationKey } from '../../i18n';
import { BackButton, HeaderBar, PageLayout, PrimaryButton, UserBadge } from '../../frame';
import { showMsg } from '../../store';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { ExerciseTitle } from './ExerciseTitle';
import { graduatedValues } from './graduatedValues';
import { SettingsPanel } from './SettingsPanel';
import { startError } from './startCheck';

/** "/exercise/settings": the chosen exercise's settings, and the way into its run. */
export function ExerciseSettingsScreen() {
  const { t } = useTranslation();
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  const { mode, program, exercise } = useAppSelector((state) => state.general);
  const graduated = mode === 'graduated';
  const error = useAppSelector((state) => startError(exercise, state));

  useEffect(() => {
    if (graduated && exercise) graduatedValues(exercise).forEach((action) => dispatch(action));
  }, [dispatch, graduated, exercise]);

  const start = () => {
    if (error) dispatch(showMsg({ type: 'error', desc: t(error as TranslationKey) }));
    else navigate('/exercise');
  };

  const offersExam = mode === 'teacher' && program?.programKey !== 'finger' && exercise !== 'division';

  return (
    <PageLayout
      header={
        <HeaderBar>
          <BackButton />
          <UserBadge />
        </HeaderBar>
      }
    >
      <Box sx={{ m: 'auto', display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 6 }}>
        <ExerciseTitle />
        {/* Keyed by exercise: a panel's own state (the typed answer limit) belongs to one record. */}
        {exercise && <SettingsPanel key={exercise} exercise={exercise} graduated={graduated} />}
        <Box sx={{ display: 'flex', justifyContent: 'center', gap: 3 }}>
          {offersExam && (
            <PrimaryButton title={t('settings.exam')} onClick={() => navigate('/teacher/exam')} />
          )}
          <PrimaryButton title={t('settings.start')} onClick={start} />
        </Box>
      </Box>
    </PageLayout>
  );
}
