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

describe('restore', () => {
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
      name: 'every slice at its defaults restores as it was',
      members: defaults,
      restored: defaults,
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

describe('a damaged member costs its own slice or records, never the others', () => {
  const sister: StudentRecord = { ...student, id: 's-13', firstName: 'Saraa', fullName: 'Saraa Bold', character: 0 };
  const record = { wrong: 1, correct: 4, duration: 2.5 };
  // Members that all fit; each case damages some of them.
  const fitting = {
    general: {
      ...defaults.general,
      exercise: 'division',
      program: {
        programKey: 'multiplicationAndDivision',
        name: 'exercise.multiplicationAndDivision',
        img: '/images/program4.png',
        imgGraduated: '/images/program4g.png',
        exercises: ['multiplication', 'division'],
        disabledOnGraduated: false,
      },
      mode: 'graduated',
      language: 'en-us',
    },
    user: signedIn,
    students: [student, sister],
    msg: openMessage,
    additionSettings: { ...defaults.additionSettings, numberCount: 12, answerLimit: 500 },
    todaySpentTime: { 's-12': { '2025-03-09': { addition: record, finger: 3 } } },
    totalSpentTime: { 's-13': { '2025-03-08': { humanCalendar: record } } },
  };

  test.each([
    { name: 'general "null"', damaged: { general: null }, restored: { general: defaults.general } },
    { name: 'user "null"', damaged: { user: null }, restored: { user: defaults.user } },
    { name: 'msg "null"', damaged: { msg: null }, restored: { msg: defaults.msg } },
    {
      name: 'msg without the type that picks its title',
      damaged: { msg: { desc: 'Сүлжээ алга', open: true } },
      restored: { msg: defaults.msg },
    },
    { name: 'students "{}"', damaged: { students: {} }, restored: { students: [] } },
    {
      name: 'one damaged student record among fitting ones',
      damaged: { students: [student, { ...sister, character: 9 }, null, { ...sister, id: 13 }] },
      restored: { students: [student] },
    },
    {
      name: 'a day record with a null count',
      damaged: { todaySpentTime: { 's-12': { '2025-03-09': { addition: null, finger: 3 } } } },
      restored: { todaySpentTime: { 's-12': { '2025-03-09': { finger: 3 } } } },
    },
    {
      name: 'day records with negative counts, beside records of other days and children',
      damaged: {
        todaySpentTime: {
          's-12': { '2025-03-09': { addition: { ...record, correct: -2 }, finger: -1, addition10: record } },
          's-13': { '2025-03-09': { addition: record } },
        },
      },
      restored: {
        todaySpentTime: {
          's-12': { '2025-03-09': { addition10: record } },
          's-13': { '2025-03-09': { addition: record } },
        },
      },
    },
    {
      name: 'a child or a day that is no record',
      damaged: { totalSpentTime: { 's-12': 'x', 's-13': { '2025-03-08': [], '2025-03-09': { finger: 2 } } } },
      restored: { totalSpentTime: { 's-13': { '2025-03-09': { finger: 2 } } } },
    },
    { name: 'statistics that are a list', damaged: { totalSpentTime: [] }, restored: { totalSpentTime: {} } },
    {
      name: 'a mode and a language no version has had',
      damaged: { general: { ...fitting.general, mode: 'admin', language: 'fr' } },
      restored: { general: defaults.general },
    },
    {
      name: 'a chosen program whose exercises are no list',
      damaged: {
        general: {
          ...fitting.general,
          program: { ...fitting.general.program, exercises: 'division' },
        },
      },
      restored: { general: defaults.general },
    },
    {
      name: 'a user whose character is text',
      damaged: { user: { ...signedIn, character: '3' } },
      restored: { user: defaults.user },
    },
    {
      name: 'settings far outside what the screen offers, or a limit of 0',
      damaged: {
        additionSettings: { ...fitting.additionSettings, numberCount: 1e9 },
        subtractionSettings: { ...defaults.subtractionSettings, answerLimit: 0 },
        divisionSettings: { ...defaults.divisionSettings, dividerDigit: '4' },
      },
      restored: {
        additionSettings: defaults.additionSettings,
        subtractionSettings: defaults.subtractionSettings,
        divisionSettings: defaults.divisionSettings,
      },
    },
    {
      name: 'digits that are not the nine in order',
      damaged: {
        multiplicationSettings: { ...defaults.multiplicationSettings, numbers: defaults.additionSettings.numbers.slice(1) },
      },
      restored: { multiplicationSettings: defaults.multiplicationSettings },
    },
    { name: 'exam "[]"', damaged: { exam: [] }, restored: { exam: defaults.exam } },
    {
      name: 'a worksheet list without rows, which the table could not add to',
      damaged: { exam: { ...defaults.exam, multiplicationSettings: [] } },
      restored: { exam: defaults.exam },
    },
    {
      name: 'several at once',
      damaged: { general: null, students: {}, msg: null },
      restored: { general: defaults.general, students: [], msg: defaults.msg },
    },
  ])('$name', async ({ damaged, restored }) => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    localStorage.setItem(STORAGE_KEYS.persist, encode({ ...fitting, ...damaged }));
    const { store } = makeStore();
    await settle();

    const state = store.getState();
    const expected: Record<string, unknown> = { ...defaults, ...fitting, ...restored };
    for (const name of SLICE_ORDER) {
      expect({ name, slice: state[name] }).toStrictEqual({ name, slice: expected[name] });
    }
    // The repaired slices are what the first save writes, in the same format.
    for (const name of SLICE_ORDER) expect(storedSlice(name)).toStrictEqual(state[name]);
    expect(storedMembers()._persist).toBe('{"version":4,"rehydrated":true}');

    // One line per damaged member, naming it and never showing its value.
    const lines = warn.mock.calls.map((args) => {
      expect(args).toHaveLength(1);
      return String(args[0]);
    });
    expect(lines).toHaveLength(Object.keys(damaged).length);
    for (const name of Object.keys(damaged)) {
      expect(lines.filter((line) => line.includes(`"${name}"`))).toHaveLength(1);
    }
    for (const line of lines) expect(line).not.toMatch(/Temuulen|Saraa|Сүлжээ|admin|\{/);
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
