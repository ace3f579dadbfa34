import { useMutation } from '@apollo/client';
import Typography from '@mui/material/Typography';
import { useEffect, useState } from 'react';
import { Trans, useTranslation } from 'react-i18next';
import { usePresentError } from '../../../api/errorPresenter';
import { ACTIVATE_USER, RESEND_ACTIVATION_CODE } from '../../../api/operations';
import { PrimaryButton } from '../../../frame';
import { TextField } from '../form/TextField';
import { useForm } from '../form/useForm';
import { useInProgress } from '../form/useInProgress';
import { useMessage } from '../form/useMessage';
import { AccountPage } from '../layout/AccountPage';
import { EmailAccent } from '../layout/EmailAccent';
import { TextLink } from '../layout/TextLink';
import { useGivenEmail } from './navigationState';
import { COUNTDOWN_AFTER_RESEND, COUNTDOWN_ON_ENTRY, countdownText, tickCountdown } from './resendCountdown';

const RULES = { code: ['required'] } as const;

/** "/graduated/register/confirm": the code e-mailed on registration activates the account. */
export function ConfirmAccountScreen() {
  const { t } = useTranslation();
  const email = useGivenEmail();
  const message = useMessage();
  const presentError = usePresentError();
  const form = useForm(RULES);
  const confirming = useInProgress();
  const resending = useInProgress();
  const [countdown, setCountdown] = useState(COUNTDOWN_ON_ENTRY);
  const [activate] = useMutation(ACTIVATE_USER);
  const [resendCode] = useMutation(RESEND_ACTIVATION_CODE);

  useEffect(() => {
    const timer = window.setInterval(() => setCountdown(tickCountdown), 1000);
    return () => window.clearInterval(timer);
  }, []);

  const resend = async () => {
    if (!countdown.available || !resending.begin()) return;
    try {
      await resendCode({ variables: { username: email } });
      setCountdown(COUNTDOWN_AFTER_RESEND);
    } catch (failure) {
      presentError(failure);
    } finally {
      resending.end();
    }
  };

  // The button only: Enter does not confirm on this screen.
  const confirm = () =>
    form.submit(async ({ code }) => {
      if (!confirming.begin()) return;
      try {
        await activate({ variables: { username: email, activationCode: code } });
        message('success', 'auth.successRegister', { navigateTo: '/graduated/login' });
      } catch (failure) {
        presentError(failure);
      } finally {
        confirming.end();
      }
    });

  return (
    <AccountPage below={<ResendLine time={countdownText(countdown)} available={countdown.available} onResend={() => void resend()} />}>
      <Typography variant="body1" sx={{ textAlign: 'center', lineHeight: 1.6 }}>
        <Trans i18nKey="userConfirm.userConfirm" values={{ email }} components={{ email: <EmailAccent /> }} />
      </Typography>
      <TextField binding={form.field('code')} placeholder={t('userConfirm.confirmCode')} autoFocus />
      <PrimaryButton title={t('confirm')} loading={confirming.busy} onClick={confirm} />
    </AccountPage>
  );
}

function ResendLine({ time, available, onResend }: { time: string; available: boolean; onResend: () => void }) {
  return (
    <Typography variant="subtitle1" sx={{ textAlign: 'center', color: 'grey.700' }}>
      <Trans
        i18nKey="userConfirm.resendText"
        values={{ time }}
        components={{ resend: <TextLink onClick={onResend} disabled={!available} /> }}
      />
    </Typography>
  );
}
