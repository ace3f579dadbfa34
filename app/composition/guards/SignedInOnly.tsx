import { Navigate, Outlet } from 'react-router-dom';
import type { RootState } from '../../store';
import { useAppSelector } from '../../store/hooks';

const letsThrough = (state: RootState) => state.user.loggedIn;

/** Signed-out users are sent to the mode chooser (a push, so back returns here). */
export function SignedInOnly() {
  return useAppSelector(letsThrough) ? <Outlet /> : <Navigate to="/" />;
}
SignedInOnly.letsThrough = letsThrough;
