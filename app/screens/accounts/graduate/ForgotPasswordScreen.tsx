import { useMutation } from '@apollo/client';
import { useNavigate } from 'react-router-dom';
import { usePresentError } from '../../../api/errorPresenter';
import { RECOVER_PASSWORD } from '../../../api/operations';
import { EmailRequestForm } from '../form/EmailRequestForm';
import { confirmationState } from './navigationState';

/** "/graduated/forgot": a recovery code is e-mailed for setting a new password. */
export function ForgotPasswordScreen() {
  const navigate = useNavigate();
  const presentError = usePresentError();
  const [recoverPassword] = useMutation(RECOVER_PASSWORD);

  const send = async (email: string) => {
    await recoverPassword({ variables: { username: email } });
    navigate('/graduated/forgot/confirm', { state: confirmationState(email) });
  };
  return <EmailRequestForm send={send} onFailure={presentError} />;
}
