import type { TOptions } from 'i18next';
import en from './catalogues/en-us.json';
import kk from './catalogues/kk-mn.json';
import mn from './catalogues/mn-mn.json';
import { LANGUAGES, type LanguageCode, initI18n, setLanguage, type TranslationKey } from './index';

const closeText: Record<LanguageCode, string> = { 'mn-mn': mn.close, 'en-us': en.close, 'kk-mn': kk.close };

function startWith(stored: string | null) {
  localStorage.clear();
  if (stored !== null) localStorage.setItem('language', stored);
  return initI18n();
}

afterEach(() => {
  vi.restoreAllMocks();
  localStorage.clear();
});

describe('start language', () => {
  test.each<[string, string | null, LanguageCode]>([
    ['nothing stored', null, 'mn-mn'],
    ['an empty value', '', 'mn-mn'],
    ['English', 'en-us', 'en-us'],
    ['Kazakh', 'kk-mn', 'kk-mn'],
    ['a code in upper case', 'EN-US', 'en-us'],
    ['a code we do not have', 'de-de', 'mn-mn'],
    ['a bare language part', 'en', 'mn-mn'],
  ])('%s gives %s', (_case, stored, expected) => {
    const i18n = startWith(stored);
    expect(i18n.language).toBe(expected);
    expect(i18n.t('close')).toBe(closeText[expected]);
  });

  test('first start shows Mongolian, named as the pickers name it', () => {
    const i18n = startWith(null);
    expect(i18n.t('success')).toBe('Амжилттай');
    expect(LANGUAGES.find((language) => language.code === i18n.language)?.name).toBe('Монгол');
  });

  test('storage that refuses access counts as empty', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    expect(initI18n().language).toBe('mn-mn');
  });

  test('the stored code is read once, at start', async () => {
    const i18n = startWith('en-us');
    localStorage.setItem('language', 'kk-mn');
    expect(i18n.t('close')).toBe('close');
  });
});

describe('lookup in English', () => {
  const tricky = `<b>O'Brien & "Co"</b> {{time}} $t(close) &amp;`;

  test.each<[string, TOptions, string]>([
    ['login', {}, 'login'],
    ['auth.login', {}, 'Login'],
    ['error.NOT_FOUND', {}, 'The ID you entered was not found.'],
    ['deleteStudentDesc', { studentFirstName: 'Bat' }, 'Are you sure to delete student Bat?'],
    [
      'userConfirm.resendText',
      { time: '(30)' },
      'If the verification code hasn’t arrived, <resend>click here</resend> (30) to resend it!',
    ],
    [
      'userConfirm.resendText',
      { time: '' },
      'If the verification code hasn’t arrived, <resend>click here</resend>  to resend it!',
    ],
    ['deleteStudentDesc', { studentFirstName: tricky }, `Are you sure to delete student ${tricky}?`],
    ['no.such.key', {}, 'no.such.key'],
    ['auth.noSuchText', {}, 'auth.noSuchText'],
    ['odd:key', {}, 'odd:key'],
  ])('%s with %j', (key, values, expected) => {
    const i18n = startWith('en-us');
    expect(i18n.t(key as TranslationKey, values)).toBe(expected);
  });

  test('a missing key is neither reported nor recorded', () => {
    const i18n = startWith('en-us');
    const reports = (['log', 'info', 'warn', 'error', 'debug'] as const).map((method) =>
      vi.spyOn(console, method).mockImplementation(() => undefined),
    );
    i18n.t('no.such.key' as TranslationKey);
    for (const report of reports) expect(report).not.toHaveBeenCalled();
    expect(i18n.exists('no.such.key')).toBe(false);
  });
});

describe('changing language and fallback', () => {
  test('setLanguage switches every lookup at once', () => {
    const i18n = startWith(null);
    void setLanguage('kk-mn');
    expect(i18n.t('auth.login')).toBe(kk.auth.login);
  });

  // The catalogues hold the same keys, so the probes add a text to one language only.
  test.each<[LanguageCode, LanguageCode[]]>([
    ['mn-mn', ['en-us', 'kk-mn']],
    ['en-us', ['kk-mn']],
    ['kk-mn', ['en-us', 'mn-mn']],
  ])('start %s, then %j: the fallback stays the start language', async (start, changes) => {
    const i18n = startWith(start);
    const otherLanguage = LANGUAGES.map((language) => language.code).find(
      (code) => code !== start && code !== changes.at(-1),
    )!;
    i18n.addResource(start, 'common', 'probe.inStart', 'start text');
    i18n.addResource(otherLanguage, 'common', 'probe.inOther', 'other text');
    for (const code of changes) await setLanguage(code);

    expect(i18n.t('close')).toBe(closeText[changes.at(-1)!]);
    expect(i18n.t('probe.inStart' as TranslationKey)).toBe('start text');
    expect(i18n.t('probe.inOther' as TranslationKey)).toBe('probe.inOther');
  });
});
