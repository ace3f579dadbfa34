// The shape each slice must have to be taken back from storage. What a computer kept may come from
// an older version or be damaged, and one bad member must not cost more than its own slice: the
// student list and the practice statistics keep every record that fits and leave out the others.
// Fields an older version may lack are optional where their absence reads as "none" (no limit, no
// error, sound off); every field a screen relies on is required. Written with zod's small build:
// the restore runs at every start, so its checks ride in the first screen's script.
import { z } from 'zod/mini';
import type { SlicesState } from './rootReducer';
import type { ExerciseKey, LanguageCode, Mode, ProgramKey } from './types';

const exerciseKey = z.enum([
  'addition',
  'subtraction',
  'additionAndSubtraction',
  'fingerClick',
  'fingerRead',
  'multiplication',
  'division',
  'addition10',
  'humanCalendar',
] as const satisfies readonly ExerciseKey[]);

const programKey = z.enum([
  'addition',
  'additionAndSubtraction',
  'finger',
  'multiplicationAndDivision',
  'addition10',
  'humanCalendar',
] as const satisfies readonly ProgramKey[]);

const wholeNumber = (min: number, max: number) => z.int().check(z.minimum(min), z.maximum(max));
const count = z.int().check(z.nonnegative());
const minutes = z.number().check(z.nonnegative());
const characterIndex = wholeNumber(0, 4);

/** Nine entries, values 1 to 9 in order. */
const digitSelection = z.array(z.looseObject({ value: z.number(), selected: z.boolean() })).check(
  z.length(9),
  z.refine((entries) => entries.every((entry, index) => entry.value === index + 1)),
);

const programEntry = z.looseObject({
  programKey,
  name: z.string(),
  img: z.string(),
  imgGraduated: z.string(),
  exercises: z.array(exerciseKey).check(z.minLength(1)),
  disabledOnGraduated: z.boolean(),
});

const general = z.looseObject({
  exercise: z.nullable(exerciseKey),
  program: z.nullable(programEntry),
  sound: z.optional(z.boolean()),
  language: z.enum(['mn-mn', 'en-us', 'kk-mn'] as const satisfies readonly LanguageCode[]),
  mode: z.enum(['student', 'graduated', 'teacher'] as const satisfies readonly Mode[]),
});

const user = z.looseObject({
  id: z.string(),
  fullName: z.string(),
  code: z.optional(z.string()),
  email: z.optional(z.string()),
  avatar: z.optional(z.string()),
  firstName: z.optional(z.string()),
  lastName: z.optional(z.string()),
  character: z.optional(characterIndex),
  loggedIn: z.boolean(),
});

const student = z.looseObject({
  id: z.string(),
  code: z.string(),
  firstName: z.string(),
  lastName: z.string(),
  fullName: z.string(),
  loggedIn: z.boolean(),
  character: characterIndex,
});

const msg = z.looseObject({
  type: z.enum(['error', 'success']),
  desc: z.string(),
  navigateTo: z.optional(z.string()),
  open: z.boolean(),
});

// Value ranges are those the settings screen offers; a count far outside them would make a run
// generate without end.
const flashSpeed = z.number().check(z.positive(), z.maximum(6));
const timeLimit = z.number().check(z.minimum(0), z.maximum(240));
const answerLimit = z.optional(z.nullable(wholeNumber(1, 999_999)));
const settingsError = z.optional(z.nullable(z.string()));
const direction = z.enum(['leftToRight', 'rightToLeft']);
const dateFormat = z.enum(['YYYY-MM-DD', 'DD-MM-YYYY']);

const flashDigits = {
  numberCount: wholeNumber(2, 100),
  minDigit: wholeNumber(1, 5),
  maxDigit: wholeNumber(1, 5),
};

const additionSettings = z.looseObject({
  ...flashDigits,
  speed: flashSpeed,
  answerLimit,
  numbers: digitSelection,
  error: settingsError,
});

const additionAndSubtractionSettings = z.looseObject({
  ...flashDigits,
  speed: flashSpeed,
  answerLimit,
  addNumbers: digitSelection,
  subNumbers: digitSelection,
  error: settingsError,
});

const multiplicationSettings = z.looseObject({
  problemCount: wholeNumber(1, 10),
  multiplierDigit: wholeNumber(1, 8),
  multiplierDigit2: wholeNumber(1, 8),
  speed: timeLimit,
  numbers: digitSelection,
  direction,
});

const divisionSettings = z.looseObject({
  problemCount: wholeNumber(1, 10),
  dividerDigit: wholeNumber(1, 4),
  dividerDigit2: wholeNumber(1, 4),
  speed: timeLimit,
  error: settingsError,
});

const fingerSettings = z.looseObject({
  type: z.enum(['leftHand', 'twoHand', 'rightHand']),
  problemCount: wholeNumber(1, 10),
  speed: timeLimit,
});

const addition10Settings = z.looseObject({
  direction,
  problemCount: wholeNumber(1, 10),
  column: wholeNumber(1, 4),
  digits: wholeNumber(1, 10),
  numberCount: wholeNumber(2, 10),
  speed: z.literal([0, 600, 1200]),
});

const humanCalendarSettings = z.looseObject({
  problemCount: wholeNumber(10, 120).check(z.multipleOf(10)),
  format: dateFormat,
  speed: z.literal([0, 60]),
});

const flashExamRow = z.looseObject({ ...flashDigits, speed: flashSpeed, numbers: digitSelection });

/** A worksheet's rows: the table always keeps one to copy from. */
const rows = <T extends z.ZodMiniType>(row: T) => z.array(row).check(z.minLength(1));

const exam = z.looseObject({
  additionSettings: rows(flashExamRow),
  subtractionSettings: rows(flashExamRow),
  additionAndSubtractionSettings: rows(
    z.looseObject({
      ...flashDigits,
      speed: flashSpeed,
      subNumbers: digitSelection,
      addNumbers: digitSelection,
    }),
  ),
  multiplicationSettings: rows(
    z.looseObject({
      problemCount: wholeNumber(1, 100),
      multiplierDigit: wholeNumber(1, 8),
      multiplierDigit2: wholeNumber(1, 8),
      numbers: digitSelection,
    }),
  ),
  divisionSettings: rows(
    z.looseObject({
      problemCount: wholeNumber(1, 100),
      dividerDigit: wholeNumber(1, 4),
      dividerDigit2: wholeNumber(1, 4),
    }),
  ),
  // Here problemCount is the numbers per problem and numberCount the problems.
  addition10Settings: rows(
    z.looseObject({
      problemCount: wholeNumber(2, 10),
      digits: wholeNumber(1, 10),
      numberCount: wholeNumber(1, 100),
    }),
  ),
  humanCalendarSettings: rows(z.looseObject({ problemCount: wholeNumber(1, 120), format: dateFormat })),
});

/** A bare number of minutes (older versions) or a full record of one program on one day. */
const practiceEntry = z.union([
  minutes,
  z.looseObject({ wrong: count, correct: count, duration: minutes, isCorrect: z.optional(z.boolean()) }),
]);

/** What a stored member gives back; `dropped` counts the records left out as damaged. */
export interface RestoredSlice {
  value: unknown;
  dropped: number;
}

/** Null when nothing of the member is usable, so its slice takes its defaults. */
type SliceReader = (stored: unknown) => RestoredSlice | null;

/** A member that fits is kept exactly as stored. */
function whole(shape: z.ZodMiniType): SliceReader {
  return (stored) => (shape.safeParse(stored).success ? { value: stored, dropped: 0 } : null);
}

/** A list of which each fitting element is kept. */
function listOf(shape: z.ZodMiniType): SliceReader {
  return (stored) => {
    if (!Array.isArray(stored)) return null;
    const kept = stored.filter((element) => shape.safeParse(element).success);
    return { value: kept, dropped: stored.length - kept.length };
  };
}

function isPlainRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** Keeps each member `read` can use; one it cannot counts as one dropped. */
function mapRecords(stored: Record<string, unknown>, read: SliceReader): RestoredSlice {
  const kept: [string, unknown][] = [];
  let dropped = 0;
  for (const [key, value] of Object.entries(stored)) {
    const restored = read(value);
    if (restored === null) {
      dropped += 1;
    } else {
      kept.push([key, restored.value]);
      dropped += restored.dropped;
    }
  }
  // Built from entries, so a key such as "__proto__" stays a plain member.
  return { value: Object.fromEntries(kept), dropped };
}

/** User id -> date -> program -> entry; each damaged entry, day or user is left out alone. */
const practiceStatistics: SliceReader = (stored) => {
  if (!isPlainRecord(stored)) return null;
  const entry = (value: unknown) => (practiceEntry.safeParse(value).success ? { value, dropped: 0 } : null);
  const day = (value: unknown) => (isPlainRecord(value) ? mapRecords(value, entry) : null);
  const dates = (value: unknown) => (isPlainRecord(value) ? mapRecords(value, day) : null);
  return mapRecords(stored, dates);
};

export const storedSliceReaders: Record<keyof SlicesState, SliceReader> = {
  general: whole(general),
  user: whole(user),
  students: listOf(student),
  msg: whole(msg),
  fingerSettings: whole(fingerSettings),
  additionSettings: whole(additionSettings),
  subtractionSettings: whole(additionSettings),
  additionAndSubtractionSettings: whole(additionAndSubtractionSettings),
  multiplicationSettings: whole(multiplicationSettings),
  divisionSettings: whole(divisionSettings),
  addition10Settings: whole(addition10Settings),
  humanCalendarSettings: whole(humanCalendarSettings),
  todaySpentTime: practiceStatistics,
  totalSpentTime: practiceStatistics,
  exam: whole(exam),
};
