import { faChevronDown } from '@fortawesome/free-solid-svg-icons';
import Box from '@mui/material/Box';
import ButtonBase from '@mui/material/ButtonBase';
import Typography from '@mui/material/Typography';
import { useState } from 'react';
import { Icon } from '../../frame';
import { LANGUAGES, setLanguage, type LanguageCode } from '../../i18n';
import { changeLanguage } from '../../store';
import { useAppDispatch, useAppSelector } from '../../store/hooks';

const BOX_WIDTH = 170;
const surface = { bgcolor: 'transparent.light', backdropFilter: 'blur(6px)' } as const;

function LanguageLabel({ flag, name }: { flag: string; name: string }) {
  return (
    <>
      <Box
        component="img"
        src={flag}
        alt=""
        sx={{ width: 30, border: '2px solid #fff', borderRadius: '3px', display: 'block' }}
      />
      <Typography variant="title3">{name}</Typography>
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
    <Box sx={{ position: 'relative', width: BOX_WIDTH }}>
      <ButtonBase
        onClick={() => setOpen((wasOpen) => !wasOpen)}
        aria-haspopup="listbox"
        aria-expanded={open}
        sx={{
          ...surface,
          width: '100%',
          justifyContent: 'flex-start',
          gap: 2,
          px: 3,
          py: 2,
          borderRadius: open ? '10px 10px 0 0' : '10px',
        }}
      >
        <LanguageLabel flag={shown.flag} name={shown.name} />
        <Box component="span" sx={{ ml: 'auto', color: 'grey.600', fontSize: 12 }}>
          <Icon icon={faChevronDown} />
        </Box>
      </ButtonBase>
      {open && (
        <Box
          role="listbox"
          sx={{
            ...surface,
            position: 'absolute',
            top: '100%',
            left: 0,
            right: 0,
            borderRadius: '0 0 10px 10px',
            overflow: 'hidden',
          }}
        >
          {LANGUAGES.map((language) => (
            <ButtonBase
              key={language.code}
              role="option"
              aria-selected={language.code === current}
              onClick={() => choose(language.code)}
              sx={{ width: '100%', justifyContent: 'flex-start', gap: 2, px: 3, py: 2 }}
            >
              <LanguageLabel flag={language.flag} name={language.name} />
            </ButtonBase>
          ))}
        </Box>
      )}
    </Box>
  );
}
