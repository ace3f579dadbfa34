import { useMutation } from '@apollo/client';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router-dom';
import { usePresentError } from '../../../api/errorPresenter';
import { RECOVER_PASSWORD } from '../../../api/operations';
import { PrimaryButton } from '../../frame';
import { TextField } from '../form/TextField';
import { useForm } from '../form/useForm';
import { useInProgress } from '../form/useInProgress';
import { AccountPage } from '../layout/AccountPage';
import { FormBody } from '../layout/FormBody';
import { confirmationState } from './navigationState';

const RULES = { email: ['required', 'email'] } as const;

/** "/graduated/forgot": a recovery code is e-mailed for setting a new password. */
export function ForgotPasswordScreen() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const presentError = usePresentError();
  const form = useForm(RULES, { touchOnBlur: true });
  const { busy, begin, end } = useInProgress();
  const [recoverPassword] = useMutation(RECOVER_PASSWORD);

  const submit = () =>
    form.submit(async ({ email }) => {
      if (!begin()) return;
      try {
        await recoverPassword({ variables: { username: email } });
        navigate('/graduated/forgot/confirm', { state: confirmationState(email) });
      } catch (failure) {
        presentError(failure);
      } finally {
        end();
      }
    });

  return (
    <FormBody onSubmit={submit}>
      <AccountPage below={<PrimaryButton type="submit" title={t('continue')} loading={busy} />}>
        <TextField binding={form.field('email')} label={t('auth.email')} autoFocus />
      </AccountPage>
    </FormBody>
  );
}
