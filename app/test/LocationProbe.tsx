import { useLocation, useNavigationType } from 'react-router-dom';

/** Shows where the router is and how it got there ("PUSH", "REPLACE" or "POP"). */
export function LocationProbe() {
  const { pathname } = useLocation();
  const navigationType = useNavigationType();
  return <output data-testid="location">{`${pathname} ${navigationType}`}</output>;
}
