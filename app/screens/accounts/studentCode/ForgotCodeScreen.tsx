import { useMutation } from '@apollo/client';
import { RESTORE_CODE } from '../../../api/operations';
import { EmailRequestForm } from '../form/EmailRequestForm';
import { useMessage } from '../form/useMessage';

/** "/students/forgot": the student code is e-mailed to the address the centre knows. */
export function ForgotCodeScreen() {
  const message = useMessage();
  const [restoreCode] = useMutation(RESTORE_CODE);

  const send = async (email: string) => {
    await restoreCode({ variables: { email } });
    message('success', 'forgotConfirm.restoreCode', { values: { email }, navigateTo: '/students/add' });
  };
  // Whatever went wrong, the child hears only that no account matches.
  return <EmailRequestForm send={send} onFailure={() => message('error', 'error.unauthenticated')} />;
}
