import { changeLanguage, changeMode, changeSound, changeUser, makeStore, STORAGE_KEYS } from '../../../store';
import { renderWithProviders } from '../../../test/render';
import { ModeChooser } from '../../../screens/modeChooser/ModeChooser';
import { startScreenFor, startScreenKey } from './choice';
import { drawStartScreens } from './drawings';

/** Stored members encoded as the store encodes them: each slice as JSON inside the JSON. */
function stored(members: Record<string, unknown>): string {
  return JSON.stringify(Object.fromEntries(Object.entries(members).map(([name, value]) => [name, JSON.stringify(value)])));
}

function storageWith(items: Partial<Record<string, string>>): Pick<Storage, 'getItem'> {
  return { getItem: (key) => items[key] ?? null };
}

const general = { exercise: null, program: null, sound: false, language: 'en-us', mode: 'graduated' };

describe('which drawing the start page shows', () => {
  afterEach(() => localStorage.clear());

  test('it reads what the store itself saved, and nothing once someone is signed in', async () => {
    const { store, persistor } = makeStore();
    // Nothing is saved before the restore has ended.
    await vi.waitFor(() => expect(persistor.getState().bootstrapped).toBe(true));
    store.dispatch(changeLanguage('kk-mn'));
    store.dispatch(changeMode('teacher'));
    store.dispatch(changeSound());
    await persistor.flush();
    expect(startScreenFor('/', localStorage)).toBe('kk-mn teacher quiet');

    store.dispatch(changeUser({ id: 't-1', fullName: 'Багш', loggedIn: true }));
    await persistor.flush();
    expect(startScreenFor('/', localStorage)).toBeNull();
  });

  test.each([
    { case: 'a first start', path: '/', items: {}, key: 'mn-mn student sound' },
    { case: 'a language chosen before the store was saved', path: '/', items: { language: 'en-us' }, key: null },
    {
      case: 'a stored signed-out state',
      path: '/',
      items: { [STORAGE_KEYS.language]: 'en-us', [STORAGE_KEYS.persist]: stored({ general, user: { id: '1', fullName: '', loggedIn: false } }) },
      key: 'en-us graduated quiet',
    },
    { case: 'another address', path: '/programs', items: {}, key: null },
    {
      case: 'a start language that differs from the picker',
      path: '/',
      items: { [STORAGE_KEYS.language]: 'mn-mn', [STORAGE_KEYS.persist]: stored({ general }) },
      key: null,
    },
    { case: 'damaged stored data', path: '/', items: { [STORAGE_KEYS.persist]: '{"general":' }, key: null },
    { case: 'a damaged user member', path: '/', items: { [STORAGE_KEYS.persist]: stored({ user: 'x' }) }, key: null },
    {
      case: 'a user whose sign-in is not plainly false',
      path: '/',
      items: { [STORAGE_KEYS.persist]: stored({ user: { id: '1', fullName: '' } }) },
      key: null,
    },
    {
      case: 'an unknown mode',
      path: '/',
      items: { [STORAGE_KEYS.language]: 'en-us', [STORAGE_KEYS.persist]: stored({ general: { ...general, mode: 'admin' } }) },
      key: null,
    },
  ])('$case: $key', ({ path, items, key }) => {
    expect(startScreenFor(path, storageWith(items))).toBe(key);
  });

  test('storage that refuses to be read shows no drawing', () => {
    const refusing = {
      getItem: () => {
        throw new DOMException('denied', 'SecurityError');
      },
    };
    expect(startScreenFor('/', refusing)).toBeNull();
  });
});

/**
 * The element tree with every inline style in the form the DOM writes it, less the canvas's scale,
 * which both the application and the start page measure in the window they are shown in.
 */
function normalised(markup: string): HTMLElement {
  const holder = document.createElement('div');
  holder.innerHTML = markup;
  for (const element of holder.querySelectorAll<HTMLElement>('[style]')) {
    const written = element.style.cssText;
    element.setAttribute('style', written);
  }
  holder.querySelector<HTMLElement>('.page-layout__canvas')?.style.removeProperty('transform');
  return holder;
}

describe('the drawings', () => {
  test('there is one for every state, and each is the screen the application draws first in it', async () => {
    const drawings = await drawStartScreens();
    expect(Object.keys(drawings)).toHaveLength(3 * 3 * 2);
    for (const language of ['mn-mn', 'en-us', 'kk-mn'] as const) {
      for (const mode of ['student', 'graduated', 'teacher'] as const) {
        for (const sound of [true, false]) {
          const { container, unmount } = renderWithProviders(<ModeChooser />, {
            preloadedState: { general: { exercise: null, program: null, language, mode, sound } },
          });
          const drawing = drawings[startScreenKey({ language, mode, sound })];
          const same = normalised(drawing).isEqualNode(normalised(container.innerHTML));
          expect(same, `${language} ${mode} ${sound}`).toBe(true);
          unmount();
        }
      }
    }
  });
});
