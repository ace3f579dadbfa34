import { useMutation } from '@apollo/client';
import Box from '@mui/material/Box';
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router-dom';
import { beginSession, graduateUser } from '../../../api/accounts';
import { usePresentError } from '../../../api/errorPresenter';
import { USER_LOGIN } from '../../../api/operations';
import { useAppDispatch } from '../../../store/hooks';
import { MessageDialog, PrimaryButton } from '../../../frame';
import { TextField } from '../form/TextField';
import { useForm } from '../form/useForm';
import { useInProgress } from '../form/useInProgress';
import { useMessage } from '../form/useMessage';
import { GraduateFrame } from './GraduateFrame';
import { TextLink } from '../layout/TextLink';
import { confirmationState } from './navigationState';

const RULES = { email: ['required', 'email'], password: ['required'] } as const;

/** "/graduated/login": a graduate signs in with e-mail and password. */
export function GraduateLoginScreen() {
  const { t } = useTranslation();
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  const message = useMessage();
  const presentError = usePresentError();
  const form = useForm(RULES);
  const { busy, begin, end } = useInProgress();
  const [notActivated, setNotActivated] = useState(false);
  const [logIn] = useMutation(USER_LOGIN);

  const submit = () =>
    form.submit(async ({ email, password }) => {
      if (!begin()) return;
      try {
        const { data } = await logIn({ variables: { input: { params: { username: email, password }, userInfo: {} } } });
        const result = data?.userLoginV2;
        if (result?.status === 'success' && result.userData) {
          const { accessToken, refreshToken, user } = result.userData;
          beginSession(dispatch, { accessToken, refreshToken }, graduateUser(user));
          navigate('/programs');
        } else {
          message('error', 'auth.loginError');
        }
      } catch (failure) {
        presentError(failure, { code: 'NOT_ACTIVATED', callback: () => setNotActivated(true) });
      } finally {
        end();
      }
    });

  const forgotPassword = t('auth.forgotPassword');
  return (
    <>
      <GraduateFrame
        loading={busy}
        onSubmit={submit}
        band={
          <>
            {`${t('auth.notRegistered')}? `}
            <TextLink onClick={() => navigate('/graduated/register')}>{t('auth.register')}</TextLink>
          </>
        }
      >
        <TextField binding={form.field('email')} label={t('auth.email')} autoFocus />
        <TextField
          binding={form.field('password')}
          label={t('auth.password')}
          hidden
          labelAside={
            <Box sx={{ typography: 'subtitle2' }}>
              <TextLink onClick={() => navigate('/graduated/forgot')}>
                {`${forgotPassword.charAt(0).toUpperCase()}${forgotPassword.slice(1)}?`}
              </TextLink>
            </Box>
          }
        />
        <PrimaryButton type="submit" title={t('auth.login')} loading={busy} />
      </GraduateFrame>
      <MessageDialog
        open={notActivated}
        type="error"
        desc={t('error.notActivated')}
        onClose={() => {
          setNotActivated(false);
          navigate('/graduated/register/confirm', { state: confirmationState(form.values.email) });
        }}
      />
    </>
  );
}
