import { DEFAULT_LANGUAGE, readStartLanguage, type LanguageCode } from '../../../i18n/languages';
import { STORAGE_KEYS } from '../../../store/storageKeys';
import type { Mode } from '../../../store/types';

/** What the mode chooser's drawing depends on, before any data arrives. */
export interface StartScreenState {
  language: LanguageCode;
  mode: Mode;
  sound: boolean;
}

export const MODES: readonly Mode[] = ['student', 'graduated', 'teacher'];

/** The name of the drawn mode chooser for `state`; the build draws one for every state. */
export function startScreenKey({ language, mode, sound }: StartScreenState): string {
  return `${language} ${mode} ${sound ? 'sound' : 'quiet'}`;
}

function storedMember(members: Record<string, unknown>, name: string): Record<string, unknown> | undefined {
  const member = members[name];
  if (member === undefined) return undefined;
  const value: unknown = typeof member === 'string' ? JSON.parse(member) : undefined;
  if (!value || typeof value !== 'object') throw new Error(`stored "${name}" is not a record`);
  return value as Record<string, unknown>;
}

/**
 * The drawn mode chooser that the application will open with at `path`, or null when it will open
 * with anything else (another path, someone signed in) or the stored data would first have to be
 * checked (anything unexpected in it): then the application draws its first screen itself.
 */
export function startScreenFor(path: string, storage: Pick<Storage, 'getItem'>): string | null {
  if (path !== '/') return null;
  try {
    const text = storage.getItem(STORAGE_KEYS.persist);
    const members: unknown = text === null ? {} : JSON.parse(text);
    if (!members || typeof members !== 'object') return null;
    const user = storedMember(members as Record<string, unknown>, 'user');
    if (user !== undefined && user.loggedIn !== false) return null;
    // Until the store is first saved its general slice holds the defaults.
    const general = storedMember(members as Record<string, unknown>, 'general') ?? {
      language: DEFAULT_LANGUAGE,
      mode: 'student',
      sound: true,
    };
    // The texts follow the start language; the picker shows the slice's, and both must agree.
    const language = readStartLanguage(storage);
    const { mode, sound } = general;
    const fits = general.language === language && MODES.includes(mode as Mode) && typeof sound === 'boolean';
    return fits ? startScreenKey({ language, mode: mode as Mode, sound: sound as boolean }) : null;
  } catch {
    return null;
  }
}
