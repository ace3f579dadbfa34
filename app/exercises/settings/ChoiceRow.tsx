import Box from '@mui/material/Box';
import { SoundEffects } from '../sound/SoundEffects';
import { ToggleBox } from './ToggleBox';

export interface ChoiceOption<T> {
  value: T;
  label: string;
}

export interface ChoiceRowProps<T> {
  options: readonly ChoiceOption<T>[];
  value: T | null;
  onChange: (value: T) => void;
}

/** Options side by side; the current one is filled. */
export function ChoiceRow<T extends string>({ options, value, onChange }: ChoiceRowProps<T>) {
  return (
    <Box sx={{ display: 'flex', justifyContent: 'center', gap: 3 }}>
      {options.map((option) => (
        <ToggleBox
          key={option.value}
          label={option.label}
          selected={option.value === value}
          pressed={option.value === value}
          minWidth={160}
          onPress={() => {
            SoundEffects.playButtonSound();
            onChange(option.value);
          }}
        />
      ))}
    </Box>
  );
}
