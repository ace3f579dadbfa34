import { Navigate, Outlet } from 'react-router-dom';
import { useAppSelector } from '../../store/hooks';

/** Signed-out users are sent to the mode chooser (a push, so back returns here). */
export function SignedInOnly() {
  const loggedIn = useAppSelector((state) => state.user.loggedIn);
  return loggedIn ? <Outlet /> : <Navigate to="/" />;
}
