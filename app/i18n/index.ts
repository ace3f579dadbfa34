import i18next, { type i18n } from 'i18next';
import { initReactI18next } from 'react-i18next';
import en from './catalogues/en-us.json';
import kk from './catalogues/kk-mn.json';
import mn from './catalogues/mn-mn.json';
import { type LanguageCode, readStartLanguage } from './languages';

export {
  DEFAULT_LANGUAGE,
  LANGUAGES,
  LANGUAGE_STORAGE_KEY,
  languageTag,
  type LanguageCode,
} from './languages';
export type { Catalogue, TranslationKey } from './translationKey';

const NAMESPACE = 'common';

let active: i18n | undefined;

/**
 * Sets up the catalogues for this run, in the language kept under the storage key "language".
 * That start language is also the fallback for the whole run, even after the language changes.
 */
export function initI18n(): i18n {
  const startLanguage = readStartLanguage(globalThis.localStorage);
  const instance = i18next.createInstance();
  instance.use(initReactI18next).init({
    // i18next keeps and extends the trees it is given; each instance gets its own copy.
    resources: structuredClone({
      'mn-mn': { [NAMESPACE]: mn },
      'en-us': { [NAMESPACE]: en },
      'kk-mn': { [NAMESPACE]: kk },
    }),
    lng: startLanguage,
    fallbackLng: startLanguage,
    ns: [NAMESPACE],
    defaultNS: NAMESPACE,
    // The catalogues are bundled: set up at once, so the first screen draws with its texts.
    initAsync: false,
    // Exact codes only ("mn-mn" never falls back to "mn"); without this "kk-mn" would become "kk-MN".
    load: 'currentOnly',
    lowerCaseLng: true,
    // One namespace only, so a ":" in a key is just part of the key.
    nsSeparator: false,
    // Values are inserted as given; React escapes what it draws.
    interpolation: { escapeValue: false },
    saveMissing: false,
  });
  active = instance;
  return instance;
}

/** Makes `code` the active language; every screen using the translation hooks redraws in it. */
export async function setLanguage(code: LanguageCode): Promise<void> {
  if (!active) throw new Error('initI18n() must run before setLanguage()');
  await active.changeLanguage(code);
}
