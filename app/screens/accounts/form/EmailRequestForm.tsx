import { useTranslation } from 'react-i18next';
import { PrimaryButton } from '../../../frame';
import { AccountPage } from '../layout/AccountPage';
import { FormBody } from '../layout/FormBody';
import { TextField } from './TextField';
import { useForm } from './useForm';
import { useInProgress } from './useInProgress';

const RULES = { email: ['required', 'email'] } as const;

export interface EmailRequestFormProps {
  /** Sends the request for the e-mail typed and acts on its answer. */
  send(email: string): Promise<void>;
  onFailure(failure: unknown): void;
}

/** One e-mail field and "continue": something the centre mails to that address is asked for. */
export function EmailRequestForm({ send, onFailure }: EmailRequestFormProps) {
  const { t } = useTranslation();
  const form = useForm(RULES, { touchOnBlur: true });
  const { busy, begin, end } = useInProgress();

  const submit = () =>
    form.submit(async ({ email }) => {
      if (!begin()) return;
      try {
        await send(email);
      } catch (failure) {
        onFailure(failure);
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
