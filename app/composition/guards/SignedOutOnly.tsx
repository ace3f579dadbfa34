import { Navigate, Outlet } from 'react-router-dom';
import { useAppSelector } from '../../store/hooks';

/** Signed-in users are sent on to their programs (a push, so back returns here). */
export function SignedOutOnly() {
  const loggedIn = useAppSelector((state) => state.user.loggedIn);
  return loggedIn ? <Navigate to="/programs" /> : <Outlet />;
}
