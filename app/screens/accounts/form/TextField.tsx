import Box from '@mui/material/Box';
import InputBase from '@mui/material/InputBase';
import Stack from '@mui/material/Stack';
import Typography from '@mui/material/Typography';
import { useId, type ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import type { FieldBinding } from './useForm';

export interface TextFieldProps {
  binding: FieldBinding;
  label?: string;
  placeholder?: string;
  /** Shown at the right end of the label line. */
  labelAside?: ReactNode;
  hidden?: boolean;
  autoFocus?: boolean;
}

/** A labelled input with its translated error under it. */
export function TextField({ binding, label, placeholder, labelAside, hidden = false, autoFocus = false }: TextFieldProps) {
  const { t } = useTranslation();
  const id = useId();
  const errorId = `${id}-error`;
  const { error } = binding;
  return (
    <Stack spacing={1}>
      {(label || labelAside) && (
        <Stack direction="row" justifyContent="space-between" alignItems="baseline">
          <Typography component="label" htmlFor={id} variant="title3" sx={{ color: 'grey.700', '&::first-letter': { textTransform: 'uppercase' } }}>
            {label}
          </Typography>
          {labelAside}
        </Stack>
      )}
      <InputBase
        id={id}
        name={binding.name}
        value={binding.value}
        onChange={binding.onChange}
        onBlur={binding.onBlur}
        type={hidden ? 'password' : 'text'}
        placeholder={placeholder}
        autoFocus={autoFocus}
        autoComplete="off"
        spellCheck={false}
        inputProps={{ 'aria-invalid': Boolean(error), 'aria-describedby': error ? errorId : undefined }}
        sx={{
          height: 44,
          px: 3,
          borderRadius: '10px',
          border: 2,
          borderColor: error ? 'error.main' : 'grey.200',
          bgcolor: 'grey.50',
          fontSize: 15,
          transition: 'border-color 120ms',
          '&.Mui-focused': { borderColor: error ? 'error.main' : 'primary.main', bgcolor: '#fff' },
        }}
      />
      {error && (
        <Box id={errorId} component="p" sx={{ m: 0, color: 'error.main', typography: 'subtitle2' }}>
          {t(error)}
        </Box>
      )}
    </Stack>
  );
}
