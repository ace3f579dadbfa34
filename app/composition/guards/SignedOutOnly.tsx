import { Navigate, Outlet } from 'react-router-dom';
import type { RootState } from '../../store';
import { useAppSelector } from '../../store/hooks';

const letsThrough = (state: RootState) => !state.user.loggedIn;

/** Signed-in users are sent on to their programs (a push, so back returns here). */
export function SignedOutOnly() {
  return useAppSelector(letsThrough) ? <Outlet /> : <Navigate to="/programs" />;
}
SignedOutOnly.letsThrough = letsThrough;
