import { useEffect, useRef } from 'react';
import { useLocation, useNavigate } from 'react-router-dom';
import { completeWebSignIn, type LinkRecord } from '../../../api/accounts';
import { useAppDispatch } from '../../../store/hooks';
import { HeaderBar, LoadingOverlay, PageLayout } from '../../../frame';
import { useMessage } from '../form/useMessage';

function linkRecord(state: unknown): LinkRecord {
  return typeof state === 'object' && state !== null ? (state as LinkRecord) : {};
}

/** "/graduated/auth": completes a sign-in handed over by the web sign-in page's link. */
export function WebSignInScreen() {
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  const message = useMessage();
  const link = linkRecord(useLocation().state);
  const done = useRef(false);

  useEffect(() => {
    if (done.current) return;
    done.current = true;
    if (completeWebSignIn(dispatch, link)) navigate('/programs');
    else message('error', 'auth.loginError', { navigateTo: '/' });
  }, [dispatch, link, message, navigate]);

  return (
    <PageLayout header={<HeaderBar />}>
      <LoadingOverlay />
    </PageLayout>
  );
}
