/** Kinds of user; the mode picks endpoint, theme, programs and sign-out operations. */
export type Mode = 'student' | 'graduated' | 'teacher';

export type LanguageCode = 'mn-mn' | 'en-us' | 'kk-mn';

export type ProgramKey =
  | 'addition'
  | 'additionAndSubtraction'
  | 'finger'
  | 'multiplicationAndDivision'
  | 'addition10'
  | 'humanCalendar';

export type ExerciseKey =
  | 'addition'
  | 'subtraction'
  | 'additionAndSubtraction'
  | 'fingerClick'
  | 'fingerRead'
  | 'multiplication'
  | 'division'
  | 'addition10'
  | 'humanCalendar';

/** One record of the program catalogue; the whole record is kept in `general.program`. */
export interface ProgramEntry {
  programKey: ProgramKey;
  /** Translation key of the program's name. */
  name: string;
  img: string;
  imgGraduated: string;
  /** The first one is chosen when the program is opened. */
  exercises: ExerciseKey[];
  disabledOnGraduated: boolean;
}

export type Digit = 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9;

export interface DigitEntry {
  value: Digit;
  selected: boolean;
}

/** Nine entries, values 1 to 9 ascending; the selected values are the digits a generator may use. */
export type DigitSelection = DigitEntry[];

/**
 * Whoever is signed in. Which optional fields are present depends on the kind of sign-in, and a
 * restored record keeps exactly the fields it was stored with.
 */
export interface UserRecord {
  id: string;
  fullName: string;
  code?: string;
  email?: string;
  avatar?: string;
  firstName?: string;
  lastName?: string;
  /** Index into the character table. */
  character?: number;
  loggedIn: boolean;
}

/** A student kept on this device; `id` is the key of the record. */
export interface StudentRecord {
  id: string;
  code: string;
  firstName: string;
  lastName: string;
  fullName: string;
  loggedIn: boolean;
  character: number;
}

export type MessageType = 'error' | 'success';

export interface MessageRecord {
  type: MessageType;
  /** Already translated by whoever raised the message. */
  desc: string;
  /** Route opened when the message is closed; without a leading slash it is taken from the root. */
  navigateTo?: string;
  open: boolean;
}
