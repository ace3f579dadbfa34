import { useEffect, useRef } from 'react';
import { useNavigate } from 'react-router-dom';
import { hostAvailable } from '../../host/bridge';
import { requestAttention } from '../../host/commands';
import { listen, type Unlisten } from '../../host/events';
import { linkRecord } from './linkRecord';

/**
 * Lives as long as the route component; a sign-in link handed over by the host flashes the window
 * and opens "/graduated/auth" with the link's record. A plain second start (no link) does nothing.
 */
export function DeepLinkListener() {
  const navigate = useNavigate();
  // The subscription outlives navigations: the navigate function may change with the location.
  const navigateRef = useRef(navigate);
  navigateRef.current = navigate;

  useEffect(() => {
    if (!hostAvailable()) return;
    let subscribed = true;
    let unlisten: Unlisten | undefined;
    const ended = (error: unknown) => console.error('The link listener stopped', error);
    listen('scheme-request-received', ({ payload }) => {
      if (!payload) return;
      requestAttention('Critical').catch((error: unknown) => console.error('No attention asked', error));
      void navigateRef.current('/graduated/auth', { state: linkRecord(payload) });
    }).then((stop) => {
      if (subscribed) unlisten = stop;
      else stop().catch(ended);
    }, ended);
    return () => {
      subscribed = false;
      unlisten?.().catch(ended);
    };
  }, []);
  return null;
}
