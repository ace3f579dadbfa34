import { useMutation } from '@apollo/client';
import Typography from '@mui/material/Typography';
import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router-dom';
import { keepAddedStudent } from '../../../api/accounts';
import { usePresentError } from '../../../api/errorPresenter';
import { SOFTWARE_STUDENT_LOGIN } from '../../../api/operations';
import { apiSettings } from '../../../api/settings';
import { useAppDispatch } from '../../../store/hooks';
import { PrimaryButton } from '../../../frame';
import { useInProgress } from '../form/useInProgress';
import { useMessage } from '../form/useMessage';
import { AccountPage } from '../layout/AccountPage';
import { TextLink } from '../layout/TextLink';
import { CharacterChooser } from './CharacterChooser';
import { CodeCells } from './CodeCells';
import { CODE_LENGTH, codeText, EMPTY_CODE, pressCodeKey } from './codeEntry';

/** The middle character is chosen until the child picks another. */
const FIRST_CHARACTER = 2;

/** "/students/add": a child picks a character and types its six-digit student code. */
export function AddStudentScreen() {
  const { t } = useTranslation();
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  const message = useMessage();
  const presentError = usePresentError();
  const [character, setCharacter] = useState(FIRST_CHARACTER);
  const [entry, setEntry] = useState(EMPTY_CODE);
  const { busy, begin, end } = useInProgress();
  const [signIn] = useMutation(SOFTWARE_STUDENT_LOGIN, { fetchPolicy: 'no-cache' });

  const submit = async () => {
    const code = codeText(entry);
    if (busy) return;
    if (code.length < CODE_LENGTH) {
      message('error', 'error.wrongStudentCode');
      return;
    }
    // The teacher entrance code opens the teacher sign-in; it is never sent.
    if (code === apiSettings.teacherEntranceCode) {
      navigate('/teacher/login');
      return;
    }
    if (!begin()) return;
    try {
      const { data } = await signIn({ variables: { input: { studentCode: code, softwareCode: 'ZINTARO_MATH' } } });
      end();
      const result = data?.softwareStudentLoginV2;
      if (result?.status === 'success' && result.data) {
        keepAddedStudent(dispatch, result.data, character);
        message('success', 'auth.successAddStudent', { values: { studentCode: code }, navigateTo: 'students' });
      } else {
        message('error', 'auth.loginError', { navigateTo: 'students/add' });
      }
    } catch (failure) {
      end();
      presentError(failure);
      navigate('/students/add');
    }
  };

  // Keys come from the whole window while the screen is shown.
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      const result = pressCodeKey(entry, event.key);
      if (!result.handled) return;
      event.preventDefault();
      if (result.submit) void submit();
      else setEntry(result.entry);
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  });

  return (
    <AccountPage
      onBack={() => navigate('/students')}
      below={<PrimaryButton title={t('continue')} loading={busy} onClick={() => void submit()} />}
    >
      <Typography variant="title2" component="h1" sx={{ textAlign: 'center' }}>
        {t('auth.chooseAvatar')}
      </Typography>
      <CharacterChooser chosen={character} onChoose={setCharacter} label={t('auth.chooseAvatar')} />
      <Typography variant="title2" component="h2" sx={{ textAlign: 'center', pt: 2 }}>
        {t('auth.enterStudentCode')}
      </Typography>
      <CodeCells entry={entry} label={t('auth.enterStudentCode')} />
      <Typography variant="body1" sx={{ textAlign: 'center' }}>
        <TextLink onClick={() => navigate('/students/forgot')}>{`${t('auth.forgot')}?`}</TextLink>
      </Typography>
    </AccountPage>
  );
}
