import type { LazyScreen } from '../frame/lazyScreen';
import type { Mode } from '../store';
import { renderWithProviders } from '../test/render';
import { NextScreensFetcher } from './NextScreensFetcher';
import type { Rehearsal } from './startup/rehearseScreen';

// The screen is taken as settled at once.
vi.mock('./startup/afterFirstScreen', () => ({
  afterFirstScreen: (work: () => void) => {
    work();
    return () => undefined;
  },
}));
const rehearsed = vi.hoisted(() => [] as string[]);
vi.mock('./startup/rehearseScreen', () => ({
  rehearseScreen: (rehearsal: Rehearsal) => void rehearsed.push(rehearsal.path),
}));
const REHEARSALS = ['/exercise/settings', '/teacher/exam'].map((path) => ({ path }) as Rehearsal);

const PATHS = ['/programs', '/students', '/students/add', '/history', '/exercise', '/teacher/exam', '/graduated/help', '/contact'];

/** A stand-in screen for every path; records which were read, and how they were asked for. */
function setUp() {
  const read: string[] = [];
  const asked: { throughGuards: boolean }[] = [];
  const screens = Object.fromEntries(
    PATHS.map((path) => [path, { readAhead: () => void read.push(path), loaded: false } as unknown as LazyScreen]),
  );
  const codeNeededAt = (path: string, _state: unknown, options: { throughGuards: boolean }) => {
    asked.push(options);
    return screens[path] ? [screens[path]] : [];
  };
  return { read, asked, codeNeededAt };
}

const general = (mode: Mode) => ({ exercise: null, program: null, sound: false, language: 'mn-mn', mode }) as const;

test.each([
  { route: '/students', mode: 'student', read: ['/programs', '/students/add', '/history'], drawn: [] },
  { route: '/programs', mode: 'teacher', read: [], drawn: ['/exercise/settings'] },
  { route: '/exercise/settings', mode: 'student', read: ['/exercise'], drawn: [] },
  { route: '/exercise/settings', mode: 'teacher', read: ['/exercise', '/teacher/exam'], drawn: ['/teacher/exam'] },
  { route: '/profile', mode: 'graduated', read: ['/history', '/contact', '/graduated/help', '/students'], drawn: [] },
  { route: '/contact', mode: 'student', read: [], drawn: [] },
] as const)(
  'settled on $route in mode $mode, reads the code of $read, draws $drawn ahead',
  ({ route, mode, read: expected, drawn }) => {
    const { read, asked, codeNeededAt } = setUp();
    rehearsed.length = 0;
    renderWithProviders(<NextScreensFetcher codeNeededAt={codeNeededAt} rehearsals={REHEARSALS} />, {
      route,
      preloadedState: { general: general(mode) },
    });
    expect(read).toEqual(expected);
    // Only screens likely next, in a mode that opens them (the worksheets: a teacher's).
    expect(rehearsed).toEqual(drawn);
    // The next screen opens in a later state (signed in, say): its guards do not stop the reading.
    expect(asked.every((options) => options.throughGuards)).toBe(true);
  },
);

