import type { UnknownAction } from '@reduxjs/toolkit';
import {
  changeAddition10Exam,
  changeAdditionAndSubtractionExam,
  changeAdditionExam,
  changeDivisionExam,
  changeHumanCalendarExam,
  changeMultiplicationExam,
  changeSubtractionExam,
  type ExamState,
} from './exam';
import { changeExercise, changeLanguage, changeMode, changeProgram, changeSound } from './general';
import { hideMsg, showMsg } from './msg';
import { rootReducer, type SlicesState } from './rootReducer';
import { STORAGE_KEYS } from './storageKeys';
import { addStudent, removeStudent } from './students';
import type { ProgramEntry, StudentRecord, UserRecord } from './types';
import { changeUser, userLogout } from './user';

const defaults = rootReducer(undefined, { type: 'start' });
const sliceNames = Object.keys(defaults) as (keyof SlicesState)[];

function student(id: string, firstName: string): StudentRecord {
  return {
    id,
    code: `10000${id}`,
    firstName,
    lastName: 'Bold',
    fullName: `${firstName} Bold`,
    loggedIn: true,
    character: 1,
  };
}

const addition: ProgramEntry = {
  programKey: 'addition',
  name: 'exercise.addition',
  img: '/images/program1.png',
  imgGraduated: '/images/program1g.png',
  exercises: ['addition'],
  disabledOnGraduated: false,
};

const signedInStudent: UserRecord = { ...student('7', 'Saran'), loggedIn: true };
const graduate: UserRecord = {
  id: 'g1',
  fullName: 'Зочин',
  code: 'U-100',
  email: '',
  avatar: '',
  loggedIn: false,
};
const [saran, temuulen, anu] = [student('1', 'Saran'), student('2', 'Temuulen'), student('3', 'Anu')];
const temuulenAgain = { ...student('2', 'Temuulen'), character: 4 };
const messageWithRoute = {
  type: 'error' as const,
  desc: 'Сүлжээ алга',
  navigateTo: 'students',
  open: true,
};

interface ActionCase {
  name: string;
  slice: keyof SlicesState;
  before?: Partial<SlicesState>;
  action: UnknownAction;
  after: unknown;
}

const cases: ActionCase[] = [
  {
    name: 'change/exercise sets the exercise',
    slice: 'general',
    action: changeExercise('division'),
    after: { ...defaults.general, exercise: 'division' },
  },
  {
    name: 'change/program keeps the whole catalogue entry',
    slice: 'general',
    action: changeProgram(addition),
    after: { ...defaults.general, program: addition },
  },
  {
    name: 'change/sound without payload inverts',
    slice: 'general',
    action: changeSound(),
    after: { ...defaults.general, sound: false },
  },
  {
    name: 'change/sound carrying true still inverts',
    slice: 'general',
    action: { type: changeSound.type, payload: true },
    after: { ...defaults.general, sound: false },
  },
  {
    name: 'change/sound carrying false turns sound back on',
    slice: 'general',
    before: { general: { ...defaults.general, sound: false } },
    action: { type: changeSound.type, payload: false },
    after: { ...defaults.general, sound: true },
  },
  {
    name: 'change/language sets the language',
    slice: 'general',
    action: changeLanguage('kk-mn'),
    after: { ...defaults.general, language: 'kk-mn' },
  },
  {
    name: 'change/mode sets the mode',
    slice: 'general',
    action: changeMode('teacher'),
    after: { ...defaults.general, mode: 'teacher' },
  },
  {
    name: 'change/user takes the record and signs it in',
    slice: 'user',
    action: changeUser(graduate),
    after: { ...graduate, loggedIn: true },
  },
  {
    name: 'change/user drops fields of the previous user',
    slice: 'user',
    before: { user: signedInStudent },
    action: changeUser(graduate),
    after: { ...graduate, loggedIn: true },
  },
  {
    name: 'user/logout returns to the default user',
    slice: 'user',
    before: { user: signedInStudent },
    action: userLogout(),
    after: { id: '1', fullName: '', code: '', loggedIn: false },
  },
  {
    name: 'add/student puts a new student first',
    slice: 'students',
    before: { students: [saran, temuulen] },
    action: addStudent(anu),
    after: [anu, saran, temuulen],
  },
  {
    name: 'add/student with a listed id moves the new record to the front and drops the old',
    slice: 'students',
    before: { students: [saran, temuulen, anu] },
    action: addStudent(temuulenAgain),
    after: [temuulenAgain, saran, anu],
  },
  {
    name: 'remove/student drops every record with the id',
    slice: 'students',
    before: { students: [temuulen, saran, temuulenAgain, anu] },
    action: removeStudent('2'),
    after: [saran, anu],
  },
  {
    name: 'remove/student of an unknown id keeps the list',
    slice: 'students',
    before: { students: [saran, anu] },
    action: removeStudent('9'),
    after: [saran, anu],
  },
  {
    name: 'show/msg without navigateTo drops the previous route',
    slice: 'msg',
    before: { msg: messageWithRoute },
    action: showMsg({ type: 'success', desc: 'Хадгаллаа' }),
    after: { type: 'success', desc: 'Хадгаллаа', open: true },
  },
  {
    name: 'show/msg with navigateTo keeps it',
    slice: 'msg',
    action: showMsg({ type: 'error', desc: 'Алдаа', navigateTo: '/programs' }),
    after: { type: 'error', desc: 'Алдаа', navigateTo: '/programs', open: true },
  },
  {
    name: 'hide/msg closes and keeps the other fields',
    slice: 'msg',
    before: { msg: messageWithRoute },
    action: hideMsg(),
    after: { ...messageWithRoute, open: false },
  },
];

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

describe('slice actions', () => {
  test.each(cases)('$name', ({ slice, before, action, after }) => {
    const state = { ...defaults, ...before };
    const next = rootReducer(state, action);

    expect(next[slice]).toStrictEqual(after);
    // Every other slice is left as the very same value, so it is neither redrawn nor saved.
    for (const other of sliceNames.filter((name) => name !== slice)) {
      expect(next[other]).toBe(state[other]);
    }
  });

  test('an action of a kind no reducer was built for leaves the state as it is', () => {
    // The label of an action is no identity: a bare label reaches no reducer.
    const next = rootReducer(defaults, { type: 'change/exercise', payload: 'division' });
    expect(next).toBe(defaults);
  });
});

describe('worksheet list actions', () => {
  const exam = defaults.exam;
  const twoRows = <T>(list: readonly T[]) => [list[0], { ...list[0] }];
  test.each([
    ['change/addition exam', changeAdditionExam(twoRows(exam.additionSettings)), 'additionSettings'],
    ['change/subtraction exam', changeSubtractionExam(twoRows(exam.subtractionSettings)), 'subtractionSettings'],
    [
      'change/additionAndSubtraction exam',
      changeAdditionAndSubtractionExam(twoRows(exam.additionAndSubtractionSettings)),
      'additionAndSubtractionSettings',
    ],
    ['change/multiplication exam', changeMultiplicationExam(twoRows(exam.multiplicationSettings)), 'multiplicationSettings'],
    ['change/division exam', changeDivisionExam(twoRows(exam.divisionSettings)), 'divisionSettings'],
    ['change/addition10 exam', changeAddition10Exam(twoRows(exam.addition10Settings)), 'addition10Settings'],
    ['change/humanCalendar exam', changeHumanCalendarExam(twoRows(exam.humanCalendarSettings)), 'humanCalendarSettings'],
  ] as const)('%s replaces its own list only', (_, action, list: keyof ExamState) => {
    const next = rootReducer(defaults, action).exam;
    expect(next[list]).toStrictEqual(action.payload);
    for (const other of Object.keys(exam) as (keyof ExamState)[]) {
      if (other !== list) expect(next[other]).toBe(exam[other]);
    }
  });
});

describe('actions that touch storage directly', () => {
  test('change/language writes the code under "language"', () => {
    rootReducer(defaults, changeLanguage('en-us'));
    expect(localStorage.getItem(STORAGE_KEYS.language)).toBe('en-us');
  });

  test.each([
    ['nobody is signed in', defaults.user],
    ['a student is signed in', signedInStudent],
  ])('user/logout removes "refreshToken" when %s', (_, user) => {
    localStorage.setItem(STORAGE_KEYS.refreshToken, 'refresh-token');
    rootReducer({ ...defaults, user }, userLogout());
    expect(localStorage.getItem(STORAGE_KEYS.refreshToken)).toBeNull();
  });

  test('storage that cannot be used does not stop the actions', () => {
    const failure = () => {
      throw new DOMException('denied', 'SecurityError');
    };
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(failure);
    vi.spyOn(Storage.prototype, 'removeItem').mockImplementation(failure);
    vi.spyOn(console, 'warn').mockImplementation(() => {});

    const signedIn = { ...defaults, user: signedInStudent };
    const afterLanguage = rootReducer(signedIn, changeLanguage('en-us'));
    const afterLogout = rootReducer(afterLanguage, userLogout());

    expect(afterLogout.general.language).toBe('en-us');
    expect(afterLogout.user).toStrictEqual(defaults.user);
  });
});
