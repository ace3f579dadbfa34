import { useContext, useMemo, type ReactNode } from 'react';
import { useStore } from 'react-redux';
import { UNSAFE_NavigationContext as NavigationContext } from 'react-router-dom';
import { ScreenCodeReady, type LazyScreen } from '../../frame/lazyScreen';
import type { AppStore, RootState } from '../../store';
import { screenCodeNavigator } from './screenCodeNavigator';

export interface WaitForScreenCodeProps {
  codeNeededAt: (path: string, state: RootState, options?: { throughGuards?: boolean }) => readonly LazyScreen[];
  children?: ReactNode;
}

/**
 * Every navigation below waits for the code of the screens it opens. The router offers no other
 * seam for this than its navigation context, which it exports for such uses.
 */
export function WaitForScreenCode({ codeNeededAt, children }: WaitForScreenCodeProps) {
  const navigation = useContext(NavigationContext);
  const store = useStore() as AppStore;
  const { waiting, codeReady } = useMemo(() => {
    const read = (path: string, throughGuards: boolean) => {
      const missing = codeNeededAt(path, store.getState(), { throughGuards }).filter((screen) => !screen.loaded);
      return missing.length ? Promise.all(missing.map((screen) => screen.load())).then(() => undefined) : null;
    };
    return {
      waiting: { ...navigation, navigator: screenCodeNavigator(navigation.navigator, (path) => read(path, false)) },
      codeReady: (path: string) => read(path, true) ?? Promise.resolve(),
    };
  }, [navigation, store, codeNeededAt]);
  return (
    <NavigationContext.Provider value={waiting}>
      <ScreenCodeReady.Provider value={codeReady}>{children}</ScreenCodeReady.Provider>
    </NavigationContext.Provider>
  );
}
