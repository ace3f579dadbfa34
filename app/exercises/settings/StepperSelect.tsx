import { faArrowLeft, faArrowRight, faMinus, faPlus } from '@fortawesome/free-solid-svg-icons';
import Box from '@mui/material/Box';
import ButtonBase from '@mui/material/ButtonBase';
import MenuItem from '@mui/material/MenuItem';
import Select from '@mui/material/Select';
import Typography from '@mui/material/Typography';
import { useId } from 'react';
import { useTranslation } from 'react-i18next';
import type { TranslationKey } from '../../i18n';
import { Icon, lipShadow } from '../../frame';
import { SoundEffects } from '../sound/SoundEffects';
import { NO_LIMIT_TEXT, type StepperOption } from './options';

export interface StepperSelectProps<T extends string | number> {
  label: TranslationKey;
  options: readonly StepperOption<T>[];
  value: T;
  onChange: (value: T) => void;
  unit?: TranslationKey;
  /** Minus and plus signs, or left and right arrows. */
  buttons?: 'plus' | 'arrow';
}

const ICONS = {
  plus: { previous: faMinus, next: faPlus },
  arrow: { previous: faArrowLeft, next: faArrowRight },
};

const CONTROL_HEIGHT = 40;

/** A drop-down of every value between buttons that step to the neighbouring value. */
export function StepperSelect<T extends string | number>({
  label,
  options,
  value,
  onChange,
  unit,
  buttons = 'plus',
}: StepperSelectProps<T>) {
  const { t } = useTranslation();
  const labelId = useId();
  const index = options.findIndex((option) => option.value === value);
  const shown = (option: StepperOption<T>) =>
    unit && option.text !== NO_LIMIT_TEXT ? `${option.text} ${t(unit)}` : option.text;

  const stepButton = (direction: 'previous' | 'next') => {
    const target = options[direction === 'previous' ? index - 1 : index + 1];
    const active = target !== undefined;
    return (
      <ButtonBase
        aria-label={direction}
        disabled={!active}
        onClick={() => {
          SoundEffects.playButtonSound();
          onChange(target.value);
        }}
        sx={(theme) => {
          const colour = active ? theme.palette.primary.main : theme.palette.grey[300];
          return {
            width: CONTROL_HEIGHT,
            height: CONTROL_HEIGHT,
            flex: '0 0 auto',
            borderRadius: '10px',
            bgcolor: colour,
            color: '#fff',
            boxShadow: active ? lipShadow(colour) : 'none',
            '&:active': { transform: 'translateY(2px)' },
          };
        }}
      >
        <Icon icon={ICONS[buttons][direction]} />
      </ButtonBase>
    );
  };

  return (
    <Box role="group" aria-labelledby={labelId} sx={{ flex: 1, minWidth: 0 }}>
      <Typography id={labelId} variant="settingLabel" sx={{ mb: 2, color: 'grey.A100' }}>
        {t(label)}
      </Typography>
      <Box sx={{ display: 'flex', alignItems: 'center', gap: 2 }}>
        {stepButton('previous')}
        <Select
          labelId={labelId}
          value={index < 0 ? '' : value}
          onChange={(event) => onChange(event.target.value as T)}
          renderValue={() => (index < 0 ? '' : shown(options[index]))}
          MenuProps={{ slotProps: { paper: { sx: { maxHeight: 300 } } } }}
          sx={{
            flex: 1,
            minWidth: 0,
            height: CONTROL_HEIGHT,
            borderRadius: '10px',
            bgcolor: 'grey.50',
            typography: 'settingValue',
            '& .MuiSelect-select': { textAlign: 'center', py: 0, pl: 2 },
            '& .MuiOutlinedInput-notchedOutline': { borderColor: 'grey.200' },
          }}
        >
          {options.map((option) => (
            <MenuItem key={option.value} value={option.value}>
              {shown(option)}
            </MenuItem>
          ))}
        </Select>
        {stepButton('next')}
      </Box>
    </Box>
  );
}
