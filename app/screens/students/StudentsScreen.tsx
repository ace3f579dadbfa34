import Box from '@mui/material/Box';
import { useContext, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router-dom';
import { usePickStudent, useRemovalRunning, useRemoveStudent } from '../../api/accounts';
import type { StudentRecord } from '../../store';
import { useAppSelector } from '../../store/hooks';
import { BackButton, ConfirmDialog, HeaderBar, PageLayout } from '../../frame';
import { ScreenCodeReady } from '../../frame/lazyScreen';
import type { HistoryRequest } from '../history/historySubject';
import { AddStudentTile } from './AddStudentTile';
import { StudentCard } from './StudentCard';

/** "/students": the children kept on this device, newest first, and the tile that adds one. */
export function StudentsScreen() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const students = useAppSelector((state) => state.students);
  const pickStudent = usePickStudent();
  const codeReady = useContext(ScreenCodeReady);
  const removeStudent = useRemoveStudent();
  // Nothing is picked, removed or added while a removal is on its way.
  const removalRunning = useRemovalRunning();
  const [toRemove, setToRemove] = useState<StudentRecord | null>(null);
  const [confirming, setConfirming] = useState(false);

  const confirmRemoval = () => {
    setConfirming(false);
    if (toRemove) void removeStudent(toRemove);
  };

  return (
    <PageLayout
      header={
        <HeaderBar>
          <BackButton onBack={() => navigate('/')} />
        </HeaderBar>
      }
    >
      <Box
        sx={{
          m: 'auto',
          width: 1030,
          display: 'flex',
          flexWrap: 'wrap',
          justifyContent: 'center',
          alignItems: 'flex-end',
          columnGap: 8,
          rowGap: 8,
        }}
      >
        {students.map((student) => (
          <StudentCard
            key={student.id}
            student={student}
            disabled={removalRunning}
            // The sign-in waits for the programs' code: made first, this screen's guard would show
            // nothing until it is in.
            onPick={() => void codeReady('/programs').then(() => pickStudent(student))}
            onRemove={() => {
              setToRemove(student);
              setConfirming(true);
            }}
            onHistory={() => navigate('/history', { state: { userId: student.id } satisfies HistoryRequest })}
          />
        ))}
        <AddStudentTile disabled={removalRunning} onAdd={() => navigate('/students/add')} />
      </Box>
      <ConfirmDialog
        open={confirming}
        title={t('deleteStudent')}
        text={t('deleteStudentDesc', { studentFirstName: toRemove?.firstName ?? '' })}
        onConfirm={confirmRemoval}
        onHide={() => setConfirming(false)}
      />
    </PageLayout>
  );
}
