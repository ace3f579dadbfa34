import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { Trans, useTranslation } from 'react-i18next';
import en from './catalogues/en-us.json';
import kk from './catalogues/kk-mn.json';
import mn from './catalogues/mn-mn.json';
import { type LanguageCode, initI18n, setLanguage, type TranslationKey } from './index';

const catalogues = { 'mn-mn': mn, 'en-us': en, 'kk-mn': kk };
const taggedKeys = ['forgotConfirm.text', 'userConfirm.userConfirm', 'userConfirm.resendText'] as const;
// Markup-like characters in a value must come out as plain characters; an empty time is allowed.
const values = { email: '<i>kid</i>@example.mn', time: '' };

function start(code: LanguageCode) {
  localStorage.setItem('language', code);
  initI18n();
}

afterEach(() => localStorage.clear());

describe.each(Object.keys(catalogues) as LanguageCode[])('%s', (code) => {
  test.each(taggedKeys)('%s shows its tagged part in the supplied element', async (key) => {
    start(code);
    const [group, name] = key.split('.') as [keyof typeof en, string];
    const raw = (catalogues[code][group] as Record<string, string>)[name];
    const fill = (text: string) =>
      text.replace(/\{\{\s*(\w+)\s*\}\}/g, (_, value: keyof typeof values) => values[value]);
    const [, tag, inner] = /<(\w+)>(.*?)<\/\1>/.exec(raw)!;
    const onResend = vi.fn();

    const { container } = render(
      <Trans
        i18nKey={key}
        values={values}
        components={{
          email: <strong data-testid="email" />,
          resend: <button data-testid="resend" onClick={onResend} />,
        }}
      />,
    );

    const element = screen.getByTestId(tag);
    expect(element.textContent).toBe(fill(inner));
    expect(element.children).toHaveLength(0);
    expect(container.textContent).toBe(fill(raw.replace(/<\/?\w+>/g, '')));
    if (tag === 'resend') {
      await userEvent.click(element);
      expect(onResend).toHaveBeenCalledOnce();
    }
  });
});

test('a shown text follows a change of language', () => {
  start('mn-mn');
  function Label({ k }: { k: TranslationKey }) {
    const { t } = useTranslation();
    return <span>{t(k)}</span>;
  }
  render(<Label k="settings.start" />);
  expect(screen.getByText(mn.settings.start)).toBeInTheDocument();

  act(() => void setLanguage('en-us'));
  expect(screen.getByText(en.settings.start)).toBeInTheDocument();
});
