import Box from '@mui/material/Box';
import Checkbox from '@mui/material/Checkbox';
import InputBase from '@mui/material/InputBase';
import Typography from '@mui/material/Typography';
import { useId, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';

export interface AnswerLimitFieldProps {
  /** The highest allowed answer, or null for no limit. */
  value: number | null;
  onChange: (limit: number | null) => void;
}

const MAX_LENGTH = 6;
const DIGITS_ONLY = /^\d*$/;

/** The limit the typed digits stand for; empty text and any run of zeros stand for none. */
function limitOf(text: string): number | null {
  const limit = Number(text);
  return limit > 0 ? limit : null;
}

/** A box ticked while there is no limit, and a field for the limit itself. */
export function AnswerLimitField({ value, onChange }: AnswerLimitFieldProps) {
  const { t } = useTranslation();
  const labelId = useId();
  const inputRef = useRef<HTMLInputElement>(null);
  const [text, setText] = useState(value === null ? '' : String(value));
  const [noLimit, setNoLimit] = useState(value === null);

  const markNoLimit = () => {
    setNoLimit(true);
    onChange(null);
  };

  // Focusing starts the limit afresh.
  const focus = () => {
    setText('');
    setNoLimit(false);
  };

  const leave = () => {
    const limit = limitOf(text);
    if (limit === null) markNoLimit();
    else onChange(limit);
  };

  // Text that stands for no limit (such as a "0" left under the tick) counts as empty here too.
  const flipBox = () => {
    if (!noLimit) {
      markNoLimit();
      return;
    }
    setNoLimit(false);
    const limit = limitOf(text);
    if (limit !== null) onChange(limit);
    else inputRef.current?.focus();
  };

  return (
    <Box role="group" aria-labelledby={labelId}>
      <Typography id={labelId} variant="settingLabel" sx={{ mb: 2, color: 'grey.A100' }}>
        {t('settings.answerLimit')}
      </Typography>
      <Box sx={{ display: 'flex', alignItems: 'center', gap: 2 }}>
        <Checkbox
          checked={noLimit}
          onChange={flipBox}
          slotProps={{ input: { 'aria-label': t('settings.noLimit') } }}
          sx={{ p: 0, '& .MuiSvgIcon-root': { fontSize: 40 } }}
        />
        <InputBase
          inputRef={inputRef}
          value={noLimit ? t('settings.noLimit') : text}
          onFocus={focus}
          onBlur={leave}
          onChange={(event) => {
            const typed = event.target.value;
            if (DIGITS_ONLY.test(typed) && typed.length <= MAX_LENGTH) setText(typed);
          }}
          inputProps={{ inputMode: 'numeric', 'aria-labelledby': labelId }}
          sx={{
            flex: 1,
            height: 40,
            px: 3,
            borderRadius: '10px',
            border: 1,
            borderColor: 'grey.200',
            bgcolor: 'grey.50',
            typography: 'settingValue',
            color: noLimit ? 'grey.500' : 'grey.A100',
          }}
        />
      </Box>
    </Box>
  );
}
