import type { Mode, SpentTimeState } from '../../store';
import { PROGRAMS, programPicture, programScreenPictures, programsForMode } from './programs';
import { localDateKey, practisedMinutes, statusLightPicture } from './statusLight';

describe('programs offered per mode', () => {
  const all = ['addition', 'additionAndSubtraction', 'finger', 'multiplicationAndDivision', 'addition10', 'humanCalendar'];

  test.each<{ mode: Mode; keys: string[]; firstPicture: string }>([
    { mode: 'student', keys: all, firstPicture: '/images/program1.png' },
    { mode: 'teacher', keys: all, firstPicture: '/images/program1.png' },
    {
      mode: 'graduated',
      keys: all.filter((key) => key !== 'finger'),
      firstPicture: '/images/program1g.png',
    },
  ])('$mode: $keys.length programs in catalogue order', ({ mode, keys, firstPicture }) => {
    const programs = programsForMode(mode);
    expect(programs.map((program) => program.programKey)).toEqual(keys);
    expect(programPicture(programs[0], mode)).toBe(firstPicture);
  });

  test.each<{ mode: Mode; cards: string; lights: number }>([
    { mode: 'student', cards: 'program1.png', lights: 3 },
    { mode: 'teacher', cards: 'program1.png', lights: 0 },
    { mode: 'graduated', cards: 'program1g.png', lights: 0 },
  ])("$mode: the programs screen's pictures are its own cards and $lights lights", ({ mode, cards, lights }) => {
    const pictures = programScreenPictures(mode);
    expect(pictures.slice(0, programsForMode(mode).length)).toEqual(
      programsForMode(mode).map((program) => programPicture(program, mode)),
    );
    expect(pictures[0]).toBe(`/images/${cards}`);
    expect(pictures.filter((picture) => picture.includes('programStat'))).toHaveLength(lights);
    expect(pictures).toHaveLength(programsForMode(mode).length + lights);
  });

  test('each program opens on its first exercise', () => {
    expect(PROGRAMS.map((program) => program.exercises[0])).toEqual([
      'addition',
      'additionAndSubtraction',
      'fingerClick',
      'multiplication',
      'addition10',
      'humanCalendar',
    ]);
  });
});

describe('status light', () => {
  const spent: SpentTimeState = {
    'st-1': {
      '2025-03-09': {
        addition: { duration: 12.5, wrong: 1, correct: 3 },
        addition10: 45,
        finger: { duration: 30, wrong: 0, correct: 5 },
        humanCalendar: { duration: 29.99, wrong: 0, correct: 1 },
      },
    },
    'st-2': { '2025-03-09': { additionAndSubtraction: 50 } },
  };

  test.each([
    { name: 'no record', program: 'additionAndSubtraction', light: 'Red' },
    { name: 'under 30 minutes', program: 'addition', light: 'Yellow' },
    { name: 'just under 30 minutes', program: 'humanCalendar', light: 'Yellow' },
    { name: 'exactly 30 minutes', program: 'finger', light: 'Green' },
    { name: 'a bare number of minutes', program: 'addition10', light: 'Green' },
  ] as const)('$name: $light', ({ program, light }) => {
    const minutes = practisedMinutes(spent, 'st-1', '2025-03-09', program);
    expect(statusLightPicture(minutes)).toBe(`/images/programStat${light}.png`);
  });

  test.each([
    { name: "another day's practice", user: 'st-1', date: '2025-03-08' },
    { name: "another child's practice", user: 'st-3', date: '2025-03-09' },
  ])('$name does not count', ({ user, date }) => {
    expect(practisedMinutes(spent, user, date, 'addition')).toBeNull();
  });

  test.each([
    [new Date(2025, 0, 5, 0, 0), '2025-01-05'],
    [new Date(2024, 11, 31, 23, 59), '2024-12-31'],
  ])('the local date of %s is %s', (date, key) => {
    expect(localDateKey(date)).toBe(key);
  });
});
