import type { PayloadActionCreator } from '@reduxjs/toolkit';
import { useAppDispatch } from '../../store/hooks';

/** Turns an action creator into a change handler that dispatches it. */
export function useBind() {
  const dispatch = useAppDispatch();
  return <P>(creator: PayloadActionCreator<P>) =>
    (value: P) => {
      dispatch(creator(value));
    };
}
