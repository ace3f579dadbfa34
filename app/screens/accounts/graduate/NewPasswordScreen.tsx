import { useMutation } from '@apollo/client';
import Typography from '@mui/material/Typography';
import { Trans, useTranslation } from 'react-i18next';
import { usePresentError } from '../../../api/errorPresenter';
import { CHANGE_USER_PASSWORD } from '../../../api/operations';
import { PrimaryButton } from '../../../frame';
import { TextField } from '../form/TextField';
import { useForm } from '../form/useForm';
import { useInProgress } from '../form/useInProgress';
import { useMessage } from '../form/useMessage';
import { AccountPage } from '../layout/AccountPage';
import { EmailAccent } from '../layout/EmailAccent';
import { FormBody } from '../layout/FormBody';
import { useGivenEmail } from './navigationState';

const RULES = {
  code: ['required'],
  newPassword: ['required', 'min8'],
  newPasswordConfirm: [{ equals: 'newPassword' }],
} as const;

/** "/graduated/forgot/confirm": the e-mailed recovery code and the new password. */
export function NewPasswordScreen() {
  const { t } = useTranslation();
  const email = useGivenEmail();
  const message = useMessage();
  const presentError = usePresentError();
  const form = useForm(RULES);
  const { busy, begin, end } = useInProgress();
  const [changePassword] = useMutation(CHANGE_USER_PASSWORD);

  const submit = () =>
    form.submit(async ({ code, newPassword }) => {
      if (!begin()) return;
      try {
        await changePassword({ variables: { username: email, activationCode: code, password: newPassword } });
        message('success', 'auth.successChangePassword', { navigateTo: '/graduated/login' });
      } catch (failure) {
        presentError(failure);
      } finally {
        end();
      }
    });

  const field = (name: keyof typeof RULES, key: 'verificationCode' | 'newPassword' | 'newPasswordConfirm', hidden = false) => (
    <TextField
      binding={form.field(name)}
      label={t(`forgotConfirm.${key}`)}
      placeholder={t(`forgotConfirm.${key}`)}
      hidden={hidden}
      autoFocus={name === 'code'}
    />
  );

  return (
    <FormBody onSubmit={submit}>
      <AccountPage below={<PrimaryButton type="submit" title={t('continue')} loading={busy} />}>
        <Typography variant="body1" sx={{ textAlign: 'center', lineHeight: 1.6 }}>
          <Trans i18nKey="forgotConfirm.text" values={{ email }} components={{ email: <EmailAccent /> }} />
        </Typography>
        {field('code', 'verificationCode')}
        {field('newPassword', 'newPassword', true)}
        {field('newPasswordConfirm', 'newPasswordConfirm', true)}
      </AccountPage>
    </FormBody>
  );
}
