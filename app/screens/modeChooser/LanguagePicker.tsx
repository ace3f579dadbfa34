import { faChevronDown } from '@fortawesome/free-solid-svg-icons';
import { useState } from 'react';
import { Icon, PlainButton } from '../../frame';
import { LANGUAGES, setLanguage, type LanguageCode } from '../../i18n';
import { changeLanguage } from '../../store';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import './LanguagePicker.css';

function LanguageLabel({ flag, name }: { flag: string; name: string }) {
  return (
    <>
      <img className="language-picker__flag" src={flag} alt="" />
      <p className="language-picker__name">{name}</p>
    </>
  );
}

/** The current language; a click opens the list of all of them directly below. */
export function LanguagePicker() {
  const current = useAppSelector((state) => state.general.language);
  const dispatch = useAppDispatch();
  const [open, setOpen] = useState(false);
  const shown = LANGUAGES.find((language) => language.code === current) ?? LANGUAGES[0];

  const choose = (code: LanguageCode) => {
    void setLanguage(code);
    dispatch(changeLanguage(code));
    setOpen(false);
  };

  return (
    <div className="language-picker">
      <PlainButton
        className={open ? 'language-picker__current language-picker__current--open' : 'language-picker__current'}
        onClick={() => setOpen((wasOpen) => !wasOpen)}
        aria-haspopup="listbox"
        aria-expanded={open}
      >
        <LanguageLabel flag={shown.flag} name={shown.name} />
        <span className="language-picker__chevron">
          <Icon icon={faChevronDown} />
        </span>
      </PlainButton>
      {open && (
        <div className="language-picker__list" role="listbox">
          {LANGUAGES.map((language) => (
            <PlainButton
              key={language.code}
              className="language-picker__option"
              role="option"
              aria-selected={language.code === current}
              onClick={() => choose(language.code)}
            >
              <LanguageLabel flag={language.flag} name={language.name} />
            </PlainButton>
          ))}
        </div>
      )}
    </div>
  );
}
