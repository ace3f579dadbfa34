import { Suspense, useEffect, useState } from 'react';
import { useStore } from 'react-redux';
import { lazyScreen } from '../frame/lazyScreen';
import type { AppStore } from '../store';
import { useAppSelector } from '../store/hooks';
import { afterFirstScreen } from './startup/afterFirstScreen';

const StoreMessageDialog = lazyScreen(() => import('../frame/MessageDialog').then((m) => m.MessageDialog));

/**
 * The store's message dialog, mounted from the first message on (then kept, so it can close with
 * its transition): until one comes, the dialog's machinery is not run. Its code is read once the
 * first screen is up; a message that comes sooner waits for it rather than for a suspended draw,
 * which React would hold back a while more.
 */
export function StoreMessage() {
  const open = useAppSelector((state) => state.msg.open);
  const [needed, setNeeded] = useState(open);
  const [codeRead, setCodeRead] = useState(StoreMessageDialog.loaded);
  if (open && !needed) setNeeded(true);
  const store = useStore() as AppStore;
  useEffect(() => afterFirstScreen(() => StoreMessageDialog.readAhead(store.getState())), [store]);
  useEffect(() => {
    if (needed && !codeRead) void StoreMessageDialog.load().then(() => setCodeRead(true));
  }, [needed, codeRead]);
  if (!needed || !codeRead) return null;
  return (
    <Suspense fallback={null}>
      <StoreMessageDialog />
    </Suspense>
  );
}
