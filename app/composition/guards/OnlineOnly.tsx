import { Outlet } from 'react-router-dom';
import { OfflineScreen } from '../../screens/offline/OfflineScreen';

const letsThrough = () => navigator.onLine;

/** Read when the route is drawn; the connection is not watched, the next navigation re-reads it. */
export function OnlineOnly() {
  return letsThrough() ? <Outlet /> : <OfflineScreen />;
}
OnlineOnly.letsThrough = letsThrough;
