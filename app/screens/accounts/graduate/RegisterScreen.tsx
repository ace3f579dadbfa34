import { useMutation } from '@apollo/client';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router-dom';
import { usePresentError } from '../../../api/errorPresenter';
import { REGISTER_USER } from '../../../api/operations';
import { PrimaryButton } from '../../../frame';
import { TextField } from '../form/TextField';
import { useForm } from '../form/useForm';
import { useInProgress } from '../form/useInProgress';
import { TextLink } from '../layout/TextLink';
import { GraduateFrame } from './GraduateFrame';
import { confirmationState } from './navigationState';

const RULES = {
  email: ['required', 'email'],
  name: ['required'],
  password: ['required', 'min8'],
  repeatPassword: [{ equals: 'password' }],
} as const;

/** "/graduated/register": a new graduate account, confirmed next with the e-mailed code. */
export function RegisterScreen() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const presentError = usePresentError();
  const form = useForm(RULES);
  const { busy, begin, end } = useInProgress();
  const [register] = useMutation(REGISTER_USER);

  const submit = () =>
    form.submit(async ({ email, name, password }) => {
      if (!begin()) return;
      try {
        await register({ variables: { username: email, password, name } });
        navigate('/graduated/register/confirm', { state: confirmationState(email) });
      } catch (failure) {
        presentError(failure);
      } finally {
        end();
      }
    });

  return (
    <GraduateFrame
      loading={busy}
      onSubmit={submit}
      band={
        <>
          {`${t('auth.alreadyRegistered')}? `}
          <TextLink onClick={() => navigate('/graduated/login')}>{t('auth.login')}</TextLink>
        </>
      }
    >
      <TextField binding={form.field('email')} label={t('auth.email')} autoFocus />
      <TextField binding={form.field('name')} label={t('auth.name')} />
      <TextField binding={form.field('password')} label={t('auth.password')} hidden />
      <TextField binding={form.field('repeatPassword')} label={t('auth.repeatPassword')} hidden />
      <PrimaryButton type="submit" title={t('auth.register')} loading={busy} />
    </GraduateFrame>
  );
}
