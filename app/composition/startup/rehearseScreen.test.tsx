import { useEffect, useRef } from 'react';
import { useLocation } from 'react-router-dom';
import { lazyScreen } from '../../frame/lazyScreen';
import { initI18n } from '../../i18n';
import { changeExercise, changeSound, makeStore, NO_STORAGE } from '../../store';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { rehearseScreen } from './rehearseScreen';

/** A screen that tells what it saw and did: the state, its path, its effects. */
function setUp() {
  const seen: string[] = [];
  function Probe() {
    const exercise = useAppSelector((state) => state.general.exercise);
    const { pathname } = useLocation();
    const dispatch = useAppDispatch();
    const drawn = useRef<HTMLParagraphElement>(null);
    seen.push(`drawn ${pathname} ${exercise}`);
    useEffect(() => {
      // Laid out on the page, but out of reach of eyes, presses and screen readers.
      if (drawn.current?.closest('[inert][aria-hidden="true"]')) seen.push('hidden');
      dispatch(changeSound());
      return () => void seen.push('taken away');
    }, [dispatch]);
    return <p ref={drawn}>{exercise}</p>;
  }
  const screen = lazyScreen(() => Promise.resolve(Probe));
  const rehearsal = { path: '/exercise/settings', screen, leaving: () => [changeExercise('division')] };
  const { store } = makeStore(undefined, NO_STORAGE);
  return { seen, rehearsal, store };
}

test('draws the screen once, hidden, in a copy of the state left as the way there leaves it', async () => {
  const { seen, rehearsal, store } = setUp();
  const before = store.getState();
  const i18n = initI18n();

  await rehearseScreen(rehearsal, before, i18n, new AbortController().signal);
  await vi.waitFor(() => expect(seen).toContain('taken away'));
  await rehearseScreen(rehearsal, store.getState(), i18n, new AbortController().signal);

  expect(seen).toEqual(['drawn /exercise/settings division', 'hidden', 'taken away']);
  // The screen's own changes stayed in its copy.
  expect(store.getState().general).toBe(before.general);
  expect(document.body.textContent).not.toContain('division');
});

test('draws nothing once the screen before has been left while the code was read', async () => {
  const { seen, rehearsal, store } = setUp();
  await rehearseScreen(rehearsal, store.getState(), initI18n(), AbortSignal.abort());
  expect(seen).toEqual([]);
});
