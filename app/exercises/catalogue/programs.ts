import type { Mode, ProgramEntry } from '../../store';
import { changeExercise, changeProgram } from '../../store/general';
import { STATUS_LIGHT_PICTURES } from '../statistics/statusLight';

/** The six practice programs, in the order their cards are shown. */
export const PROGRAMS: readonly ProgramEntry[] = [
  {
    programKey: 'addition',
    name: 'exercise.addition',
    img: '/images/program1.png',
    imgGraduated: '/images/program1g.png',
    exercises: ['addition'],
    disabledOnGraduated: false,
  },
  {
    programKey: 'additionAndSubtraction',
    name: 'exercise.additionAndSubtraction',
    img: '/images/program2.png',
    imgGraduated: '/images/program2g.png',
    exercises: ['additionAndSubtraction', 'subtraction'],
    disabledOnGraduated: false,
  },
  {
    programKey: 'finger',
    name: 'exercise.finger',
    img: '/images/program3.png',
    // Never shown: the finger program is not offered to graduates.
    imgGraduated: '/images/program3g.png',
    exercises: ['fingerClick', 'fingerRead'],
    disabledOnGraduated: true,
  },
  {
    programKey: 'multiplicationAndDivision',
    name: 'exercise.multiplicationAndDivision',
    img: '/images/program4.png',
    imgGraduated: '/images/program4g.png',
    exercises: ['multiplication', 'division'],
    disabledOnGraduated: false,
  },
  {
    programKey: 'addition10',
    name: 'exercise.add10DigitNumber',
    img: '/images/program5.png',
    imgGraduated: '/images/program5g.png',
    exercises: ['addition10'],
    disabledOnGraduated: false,
  },
  {
    programKey: 'humanCalendar',
    name: 'exercise.humanCalendar',
    img: '/images/program6.png',
    imgGraduated: '/images/program6g.png',
    exercises: ['humanCalendar'],
    disabledOnGraduated: false,
  },
];

export function programsForMode(mode: Mode): ProgramEntry[] {
  return PROGRAMS.filter((program) => mode !== 'graduated' || !program.disabledOnGraduated);
}

export function programPicture(program: ProgramEntry, mode: Mode): string {
  return mode === 'graduated' ? program.imgGraduated : program.img;
}

/** The pictures the programs screen draws in `mode`: its cards, and a child's cards' lights. */
export function programScreenPictures(mode: Mode): string[] {
  const cards = programsForMode(mode).map((program) => programPicture(program, mode));
  return mode === 'student' ? [...cards, ...STATUS_LIGHT_PICTURES] : cards;
}

/** What opening `program` does to the state: it becomes the chosen one, with its first exercise. */
export function programOpened(program: ProgramEntry) {
  return [changeProgram(program), changeExercise(program.exercises[0])];
}
