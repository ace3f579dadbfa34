import { useMutation } from '@apollo/client';
import { useTranslation } from 'react-i18next';
import { RESTORE_CODE } from '../../../api/operations';
import { PrimaryButton } from '../../frame';
import { TextField } from '../form/TextField';
import { useForm } from '../form/useForm';
import { useInProgress } from '../form/useInProgress';
import { useMessage } from '../form/useMessage';
import { AccountPage } from '../layout/AccountPage';
import { FormBody } from '../layout/FormBody';

const RULES = { email: ['required', 'email'] } as const;

/** "/students/forgot": the student code is e-mailed to the address the centre knows. */
export function ForgotCodeScreen() {
  const { t } = useTranslation();
  const message = useMessage();
  const form = useForm(RULES, { touchOnBlur: true });
  const { busy, begin, end } = useInProgress();
  const [restoreCode] = useMutation(RESTORE_CODE);

  const submit = () =>
    form.submit(async ({ email }) => {
      if (!begin()) return;
      try {
        await restoreCode({ variables: { email } });
        message('success', 'forgotConfirm.restoreCode', { values: { email }, navigateTo: '/students/add' });
      } catch {
        // Whatever went wrong, the child hears only that no account matches.
        message('error', 'error.unauthenticated');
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
