import { useMutation } from '@apollo/client';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router-dom';
import { beginSession, teacherUser } from '../../../api/accounts';
import { usePresentError } from '../../../api/errorPresenter';
import { TEACHER_LOGIN } from '../../../api/operations';
import { changeMode } from '../../../store';
import { useAppDispatch } from '../../../store/hooks';
import { PrimaryButton } from '../../../frame';
import { TextField } from '../form/TextField';
import { useForm } from '../form/useForm';
import { useInProgress } from '../form/useInProgress';
import { useMessage } from '../form/useMessage';
import { AccountPage } from '../layout/AccountPage';
import { FormBody } from '../layout/FormBody';

const RULES = { email: ['required', 'email'], password: ['required'] } as const;

/** "/teacher/login": reached only by typing the entrance code on the student-code screen. */
export function TeacherLoginScreen() {
  const { t } = useTranslation();
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  const message = useMessage();
  const presentError = usePresentError();
  const form = useForm(RULES, { touchOnBlur: true });
  const { busy, begin, end } = useInProgress();
  const [logIn] = useMutation(TEACHER_LOGIN, { fetchPolicy: 'no-cache' });

  const submit = () =>
    form.submit(async ({ email, password }) => {
      if (!begin()) return;
      try {
        const { data } = await logIn({ variables: { input: { username: email, password, softwareCode: 'ZINTARO_MATH' } } });
        const result = data?.teacherLogin;
        end();
        if (result?.status === 'success' && result.token && result.refreshToken && result.admin) {
          dispatch(changeMode('teacher'));
          beginSession(dispatch, { accessToken: result.token, refreshToken: result.refreshToken }, teacherUser(result.admin));
          navigate('/programs');
        } else {
          message('error', 'auth.loginError', { navigateTo: 'teacher/login' });
        }
      } catch (failure) {
        presentError(failure);
        end();
      }
    });

  return (
    <FormBody onSubmit={submit}>
      <AccountPage below={<PrimaryButton type="submit" title={t('login')} loading={busy} />}>
        <TextField binding={form.field('email')} label={t('auth.email')} autoFocus />
        <TextField binding={form.field('password')} label={t('auth.password')} hidden />
      </AccountPage>
    </FormBody>
  );
}
