/** The interface languages, in the order the language pickers list them. */
export const LANGUAGES = [
  { code: 'mn-mn', name: 'Монгол', flag: '/images/mn.png' },
  { code: 'en-us', name: 'English', flag: '/images/us.png' },
  // Kazakh as spoken in Mongolia, so it shows the Mongolian flag.
  { code: 'kk-mn', name: 'Казак', flag: '/images/mn.png' },
] as const;

export type LanguageCode = (typeof LANGUAGES)[number]['code'];

export const DEFAULT_LANGUAGE: LanguageCode = 'mn-mn';

/** The language as a BCP 47 tag, for documents that name their language: "mn-mn" is "mn-MN". */
export function languageTag(code: LanguageCode): string {
  const [language, region] = code.split('-');
  return `${language}-${region.toUpperCase()}`;
}

/** Written by the language change in the store; read here once, at start. */
export const LANGUAGE_STORAGE_KEY = 'language';

export function isLanguageCode(value: string): value is LanguageCode {
  return LANGUAGES.some((language) => language.code === value);
}

/**
 * The language of this run: the stored code (in lower case) when it names one of ours, else the
 * default. An unknown stored code would leave every text showing its bare key, so it is ignored.
 */
export function readStartLanguage(storage: Pick<Storage, 'getItem'> | undefined): LanguageCode {
  let stored: string | null = null;
  try {
    stored = storage?.getItem(LANGUAGE_STORAGE_KEY) ?? null;
  } catch {
    // Storage that refuses access behaves like empty storage.
  }
  const code = stored?.trim().toLowerCase() ?? '';
  return isLanguageCode(code) ? code : DEFAULT_LANGUAGE;
}
