import Box from '@mui/material/Box';
import { useEffect } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router-dom';
import { useSwitchStudent, useTokenCheck } from '../../api/accounts';
import type { TranslationKey } from '../../i18n';
import { BackButton, HeaderBar, PageLayout, UserBadge } from '../../frame';
import { changeUser, type ProgramEntry } from '../../store';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { ProgramCard } from './ProgramCard';
import { programOpened, programPicture, programsForMode } from './programs';
import { localDateKey, practisedMinutes, statusLightPicture } from './statusLight';

/** "/programs": one card per program offered in the mode; a card opens its settings. */
export function ProgramScreen() {
  const { t } = useTranslation();
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  const mode = useAppSelector((state) => state.general.mode);
  const userId = useAppSelector((state) => state.user.id);
  const students = useAppSelector((state) => state.students);
  const spent = useAppSelector((state) => state.todaySpentTime);
  const isStudent = mode === 'student';

  // The device's list holds the student's latest record; show that one.
  useEffect(() => {
    if (!isStudent) return;
    const latest = students.find((student) => student.id === userId);
    if (latest) dispatch(changeUser(latest));
  }, [dispatch, isStudent, students, userId]);

  const switchStudent = useSwitchStudent();
  useTokenCheck();

  const open = (program: ProgramEntry) => {
    for (const action of programOpened(program)) dispatch(action);
    navigate('/exercise/settings');
  };

  const today = localDateKey(new Date());

  return (
    <PageLayout
      header={
        <HeaderBar>
          {isStudent && <BackButton onBack={switchStudent} />}
          <UserBadge />
        </HeaderBar>
      }
    >
      {/* The canvas's inner width, so that a third does not depend on the names' lengths. */}
      <Box sx={{ m: 'auto', width: 1030, display: 'flex', flexWrap: 'wrap', justifyContent: 'center', rowGap: 6 }}>
        {programsForMode(mode).map((program) => (
          <Box key={program.programKey} sx={{ width: '33.33%', display: 'flex', justifyContent: 'center' }}>
            <ProgramCard
              name={t(program.name as TranslationKey)}
              picture={programPicture(program, mode)}
              statusLight={
                isStudent
                  ? statusLightPicture(practisedMinutes(spent, userId, today, program.programKey))
                  : undefined
              }
              onOpen={() => open(program)}
            />
          </Box>
        ))}
      </Box>
    </PageLayout>
  );
}
