import { Outlet } from 'react-router-dom';
import { OfflineScreen } from '../../screens/offline/OfflineScreen';

/** Read when the route is drawn; the connection is not watched, the next navigation re-reads it. */
export function OnlineOnly() {
  return navigator.onLine ? <Outlet /> : <OfflineScreen />;
}
