import type { Storage as PersistStorage } from 'redux-persist';
import { changeMode, changeSound } from './general';
import { makeStore } from './makeStore';
import { showMsg } from './msg';
import { rootReducer } from './rootReducer';
import { STORAGE_KEYS } from './storageKeys';
import { addStudent } from './students';
import type { StudentRecord } from './types';

const SLICE_ORDER = [
  'general',
  'user',
  'students',
  'msg',
  'fingerSettings',
  'additionSettings',
  'subtractionSettings',
  'additionAndSubtractionSettings',
  'multiplicationSettings',
  'divisionSettings',
  'addition10Settings',
  'humanCalendarSettings',
  'todaySpentTime',
  'totalSpentTime',
  'exam',
] as const;

const defaults = rootReducer(undefined, { type: 'start' });

/** The stored value of these members, each encoded twice as the store does. */
function encode(members: Record<string, unknown>): string {
  return JSON.stringify(
    Object.fromEntries(Object.entries(members).map(([name, value]) => [name, JSON.stringify(value)])),
  );
}

function storedMembers(text = localStorage.getItem(STORAGE_KEYS.persist)): Record<string, string> {
  return JSON.parse(text ?? 'null');
}

function storedSlice(name: string): unknown {
  return JSON.parse(storedMembers()[name]);
}

/** Runs the restore to its end and lets the save queue drain. */
async function settle(): Promise<void> {
  await vi.advanceTimersByTimeAsync(100);
}

function writesOf(spy: { mock: { calls: unknown[][] } }): unknown[][] {
  return spy.mock.calls.filter(([key]) => key === STORAGE_KEYS.persist);
}

const student: StudentRecord = {
  id: 's-12',
  code: '123456',
  firstName: 'Temuulen',
  lastName: 'Bold',
  fullName: 'Temuulen Bold',
  loggedIn: true,
  character: 3,
};

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers();
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('stored format', () => {
  test('the first start saves every slice in order, each encoded twice, then the marker', async () => {
    const { store } = makeStore();
    await settle();

    const text = localStorage.getItem(STORAGE_KEYS.persist)!;
    const members = storedMembers(text);
    expect(Object.keys(members)).toEqual([...SLICE_ORDER, '_persist']);
    for (const value of Object.values(members)) expect(typeof value).toBe('string');
    expect(members._persist).toBe('{"version":4,"rehydrated":true}');
    for (const name of SLICE_ORDER) expect(storedSlice(name)).toStrictEqual(store.getState()[name]);
    expect(text).toContain('"general":"{\\"exercise\\":null,\\"program\\":null,\\"sound\\":true,');
  });

  test('first start with empty storage: student mode, Mongolian, sound on, nobody signed in', async () => {
    const { store } = makeStore();
    await settle();

    const state = store.getState();
    expect(state.general).toMatchObject({ mode: 'student', language: 'mn-mn', sound: true });
    expect(state.user).toMatchObject({ id: '1', loggedIn: false });
    expect(state.students).toEqual([]);
    expect(state.msg.open).toBe(false);
    expect(state._persist).toEqual({ version: 4, rehydrated: true });
  });
});

describe('restore', () => {
  const signedIn = {
    id: 's-12',
    fullName: 'Temuulen Bold',
    code: '123456',
    firstName: 'Temuulen',
    lastName: 'Bold',
    character: 3,
    loggedIn: true,
  };
  const openMessage = { type: 'error', desc: 'Сүлжээ алга', navigateTo: 'students', open: true };
  // Saved by an older version that had no sound switch yet.
  const generalWithoutSound = { exercise: 'addition', program: null, language: 'en-us', mode: 'student' };
  const divisionWithoutError = { problemCount: 5, dividerDigit: 4, dividerDigit2: 2, speed: 0 };

  test.each([
    {
      name: 'a signed-in user is signed in right after the restore',
      members: { user: signedIn },
      restored: { user: signedIn },
    },
    {
      name: 'an open message is open again',
      members: { msg: openMessage },
      restored: { msg: openMessage },
    },
    {
      name: 'a stored slice lacking a field keeps lacking it',
      members: { general: generalWithoutSound, divisionSettings: divisionWithoutError },
      restored: { general: generalWithoutSound, divisionSettings: divisionWithoutError },
    },
    {
      name: 'members that name no slice are ignored',
      members: { retired: { anything: 1 }, students: [student] },
      restored: { students: [student] },
    },
    {
      name: 'the stored version is not compared: an old marker restores all the same',
      members: { _persist: { version: 1, rehydrated: false }, general: { ...defaults.general, mode: 'teacher' } },
      restored: { general: { ...defaults.general, mode: 'teacher' } },
    },
  ])('$name', async ({ members, restored }) => {
    const warn = vi.spyOn(console, 'warn');
    const error = vi.spyOn(console, 'error');
    localStorage.setItem(STORAGE_KEYS.persist, encode(members));
    const { store } = makeStore();
    const before = store.getState();
    await settle();

    const state = store.getState();
    expect(Object.keys(state)).toEqual([...SLICE_ORDER, '_persist']);
    for (const name of SLICE_ORDER) {
      if (name in restored) expect(state[name]).toStrictEqual(restored[name as keyof typeof restored]);
      else expect(state[name]).toBe(before[name]);
    }
    expect(state._persist).toEqual({ version: 4, rehydrated: true });
    // The first save after the restore writes every slice, and only slices.
    expect(Object.keys(storedMembers())).toEqual([...SLICE_ORDER, '_persist']);
    for (const name of SLICE_ORDER) expect(storedSlice(name)).toStrictEqual(state[name]);
    expect(storedMembers()._persist).toBe('{"version":4,"rehydrated":true}');
    // Dispatching after the restore must not make the slice combiner complain either.
    store.dispatch(changeSound());
    expect(warn).not.toHaveBeenCalled();
    expect(error).not.toHaveBeenCalled();
  });

  test('a restore replaces slices changed before it ended', async () => {
    localStorage.setItem(STORAGE_KEYS.persist, encode({ general: defaults.general }));
    const { store } = makeStore();
    store.dispatch(changeMode('graduated'));
    await settle();

    expect(store.getState().general).toStrictEqual(defaults.general);
  });

  test('a slice without a stored member keeps the value the store was made with', async () => {
    localStorage.setItem(STORAGE_KEYS.persist, encode({ students: [] }));
    const { store } = makeStore({ students: [student], general: { ...defaults.general, sound: false } });
    await settle();

    expect(store.getState().students).toEqual([]);
    expect(store.getState().general.sound).toBe(false);
  });
});

describe('a restore that fails', () => {
  test.each([
    ['the stored value is not JSON', '{"general":"{'],
    ['a member is not JSON', JSON.stringify({ students: JSON.stringify([student]), general: '{oops' })],
    ['a member is not a string', JSON.stringify({ students: JSON.stringify([student]), general: {} })],
  ])('%s: the defaults stay and the first save overwrites it', async (_, bad) => {
    localStorage.setItem(STORAGE_KEYS.persist, bad);
    const { store } = makeStore();
    const before = store.getState();
    await settle();

    const state = store.getState();
    expect(state._persist.rehydrated).toBe(true);
    for (const name of SLICE_ORDER) expect(state[name]).toBe(before[name]);
    expect(Object.keys(storedMembers())).toEqual([...SLICE_ORDER, '_persist']);
    expect(storedSlice('students')).toEqual([]);
  });

  test('a restore slower than 5000 ms ends without changing any slice and saving begins', async () => {
    const late = encode({ general: { ...defaults.general, mode: 'teacher' }, students: [student] });
    const writes: string[] = [];
    const slowStorage: PersistStorage = {
      getItem: () => new Promise((resolve) => setTimeout(() => resolve(late), 8000)),
      setItem: async (_key: string, value: string) => void writes.push(value),
      removeItem: async () => {},
    };
    // redux-persist reports the value arriving after the timeout on the console.
    vi.spyOn(console, 'error').mockImplementation(() => {});

    const { store } = makeStore(undefined, slowStorage);
    store.dispatch(changeSound());
    await vi.advanceTimersByTimeAsync(4999);
    expect(store.getState()._persist.rehydrated).toBe(false);
    expect(writes).toEqual([]);

    await vi.advanceTimersByTimeAsync(1);
    expect(store.getState()._persist.rehydrated).toBe(true);
    const atTimeout = store.getState();
    await settle();
    expect(writes).toHaveLength(1);
    expect(JSON.parse(JSON.parse(writes[0]).general)).toStrictEqual({ ...defaults.general, sound: false });

    await vi.advanceTimersByTimeAsync(5000);
    expect(store.getState()).toBe(atTimeout);
    expect(writes).toHaveLength(1);
  });

  test('a storage read that fails ends the restore and saving begins', async () => {
    const writes: string[] = [];
    const failingStorage: PersistStorage = {
      getItem: () => Promise.reject(new Error('read failed')),
      setItem: async (_key: string, value: string) => void writes.push(value),
      removeItem: async () => {},
    };
    const { store } = makeStore(undefined, failingStorage);
    const before = store.getState();
    await settle();

    const state = store.getState();
    expect(state._persist.rehydrated).toBe(true);
    for (const name of SLICE_ORDER) expect(state[name]).toBe(before[name]);
    expect(writes).toHaveLength(1);
  });
});

describe('saving', () => {
  test('a burst of actions leads to a single write holding all of them', async () => {
    const { store } = makeStore();
    await settle();
    const setItem = vi.spyOn(Storage.prototype, 'setItem');

    store.dispatch(changeSound());
    store.dispatch(changeMode('graduated'));
    store.dispatch(addStudent(student));
    store.dispatch(showMsg({ type: 'success', desc: 'Нэмэгдлээ' }));
    store.dispatch(changeSound());
    await settle();

    expect(writesOf(setItem)).toHaveLength(1);
    const state = store.getState();
    for (const name of SLICE_ORDER) expect(storedSlice(name)).toStrictEqual(state[name]);
  });

  test('an action that changes nothing writes nothing', async () => {
    const { store } = makeStore();
    await settle();
    const setItem = vi.spyOn(Storage.prototype, 'setItem');

    store.dispatch({ type: 'change/exercise', payload: 'division' });
    await settle();

    expect(writesOf(setItem)).toHaveLength(0);
  });
});

test('local storage that cannot be used: the store works in memory, nothing saved or restored', async () => {
  const stored = encode({ general: { ...defaults.general, mode: 'teacher' } });
  localStorage.setItem(STORAGE_KEYS.persist, stored);
  const setItem = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
    throw new DOMException('quota', 'QuotaExceededError');
  });
  const getItem = vi.spyOn(Storage.prototype, 'getItem');
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});

  const { store } = makeStore();
  store.dispatch(changeMode('graduated'));
  await settle();

  expect(store.getState()._persist.rehydrated).toBe(true);
  expect(store.getState().general.mode).toBe('graduated');
  expect(getItem).not.toHaveBeenCalledWith(STORAGE_KEYS.persist);
  // Only the single usability test touched the storage.
  expect(setItem).toHaveBeenCalledTimes(1);
  setItem.mockRestore();
  expect(localStorage.getItem(STORAGE_KEYS.persist)).toBe(stored);
});
