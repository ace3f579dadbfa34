import Box from '@mui/material/Box';
import { useTranslation } from 'react-i18next';
import type { DigitSelection } from '../../store';
import { SoundEffects } from '../sound/SoundEffects';
import { flipDigit, pressAll } from './digitSelection';
import { SettingsCard } from './SettingsCard';
import { ToggleBox } from './ToggleBox';

export interface DigitSelectorProps {
  title: string;
  value: DigitSelection;
  /** Receives the whole new list. */
  onChange: (next: DigitSelection) => void;
}

export function DigitSelector({ title, value, onChange }: DigitSelectorProps) {
  const { t } = useTranslation();
  const press = (next: DigitSelection) => {
    SoundEffects.playButtonSound();
    onChange(next);
  };
  const toggle = (entry: DigitSelection[number]) => (
    <ToggleBox
      key={entry.value}
      label={String(entry.value)}
      selected={entry.selected}
      pressed={entry.selected}
      onPress={() => press(flipDigit(value, entry.value))}
    />
  );

  return (
    <SettingsCard title={title}>
      <Box sx={{ display: 'flex', justifyContent: 'center', gap: 3 }}>{value.slice(0, 5).map(toggle)}</Box>
      <Box sx={{ display: 'flex', justifyContent: 'center', gap: 3 }}>
        {value.slice(5).map(toggle)}
        {/* Always drawn selected: it is an action, not a state. */}
        <ToggleBox label={t('settings.all')} selected onPress={() => press(pressAll(value))} />
      </Box>
    </SettingsCard>
  );
}
