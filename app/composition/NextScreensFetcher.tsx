import { useEffect } from 'react';
import { useTranslation } from 'react-i18next';
import { useStore } from 'react-redux';
import { useLocation } from 'react-router-dom';
import type { LazyScreen } from '../frame/lazyScreen';
import type { AppStore, Mode, RootState } from '../store';
import { afterFirstScreen } from './startup/afterFirstScreen';
import { rehearseScreen, type Rehearsal } from './startup/rehearseScreen';

/** Where a user most likely goes next from each screen: their code is fetched ahead. */
const NEXT_PATHS: Readonly<Record<string, readonly string[]>> = {
  '/': ['/students', '/graduated/login'],
  '/students': ['/programs', '/students/add', '/history'],
  '/students/add': ['/programs'],
  '/teacher/login': ['/programs'],
  '/graduated/login': ['/programs'],
  '/graduated/auth': ['/programs'],
  '/programs': ['/exercise/settings', '/profile'],
  '/exercise/settings': ['/exercise', '/teacher/exam'],
  '/profile': ['/history', '/contact', '/graduated/help', '/graduated/notifications', '/students'],
};

/** Screens that one mode only opens. */
const ONLY_IN_MODE: Readonly<Record<string, Mode>> = {
  '/teacher/exam': 'teacher',
  '/graduated/help': 'graduated',
  '/graduated/notifications': 'graduated',
};

const nextPaths = (path: string, mode: Mode) =>
  (NEXT_PATHS[path] ?? []).filter((next) => (ONLY_IN_MODE[next] ?? mode) === mode);

export interface NextScreensFetcherProps {
  codeNeededAt: (path: string, state: RootState, options: { throughGuards: boolean }) => readonly LazyScreen[];
  /** Screens whose first drawing is slow: drawn ahead, once, where they are likely next. */
  rehearsals: readonly Rehearsal[];
}

/**
 * Once a screen is on the display and has settled, reads the code of the screens likely to be
 * opened from it, so that opening them waits for nothing; the guards are passed by, since the
 * next screen is opened in a later state (after a sign-in, say). Then those of them that are
 * rehearsed are drawn ahead.
 */
export function NextScreensFetcher({ codeNeededAt, rehearsals }: NextScreensFetcherProps) {
  const { pathname } = useLocation();
  const store = useStore() as AppStore;
  const { i18n } = useTranslation();
  useEffect(() => {
    const left = new AbortController();
    const cancel = afterFirstScreen(() => {
      const state = store.getState();
      const next = nextPaths(pathname, state.general.mode);
      for (const path of next) {
        for (const screen of codeNeededAt(path, state, { throughGuards: true })) screen.readAhead(state);
      }
      for (const rehearsal of rehearsals) {
        if (next.includes(rehearsal.path)) void rehearseScreen(rehearsal, state, i18n, left.signal);
      }
    });
    return () => {
      left.abort();
      cancel();
    };
  }, [pathname, store, codeNeededAt, rehearsals, i18n]);
  return null;
}
