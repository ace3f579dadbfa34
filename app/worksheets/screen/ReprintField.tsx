import Box from '@mui/material/Box';
import InputBase from '@mui/material/InputBase';
import Typography from '@mui/material/Typography';
import { type FormEvent, useId, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { PrimaryButton } from '../../frame';
import { parseSheetCode, type SheetCode, type SheetCodeProblem } from '../sheetCode';
import { sheetCodeMessage } from './sheetCodeMessage';

export interface ReprintFieldProps {
  /** The button's title: what the code is used for. */
  action: string;
  /** Hears a code that passed every check; a refused one is explained under the field. */
  onCode(code: SheetCode): void;
}

/** A sheet code to type, with a button that makes its sheet again from the rows in the table. */
export function ReprintField({ action, onCode }: ReprintFieldProps) {
  const { t } = useTranslation();
  const id = useId();
  const [typed, setTyped] = useState('');
  const [problem, setProblem] = useState<SheetCodeProblem | null>(null);
  const message = problem && sheetCodeMessage(problem);

  const submit = (event: FormEvent) => {
    event.preventDefault();
    const parsed = parseSheetCode(typed);
    setProblem(parsed.problem ?? null);
    if (parsed.code) onCode(parsed.code);
  };

  return (
    <Box component="form" onSubmit={submit} sx={{ display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 1 }}>
      <Box sx={{ display: 'flex', alignItems: 'center', gap: 2 }}>
        <Typography component="label" htmlFor={id} variant="settingLabel">
          {t('worksheet.sheetCode')}
        </Typography>
        <InputBase
          id={id}
          value={typed}
          onChange={(event) => {
            setTyped(event.target.value);
            setProblem(null);
          }}
          autoComplete="off"
          spellCheck={false}
          inputProps={{
            'aria-invalid': problem !== null,
            'aria-describedby': problem ? `${id}-problem` : undefined,
          }}
          sx={{
            width: 130,
            height: 40,
            px: 2,
            borderRadius: '10px',
            bgcolor: 'grey.50',
            border: '1px solid',
            borderColor: problem ? 'error.main' : 'grey.200',
            typography: 'settingValue',
            '& input': { textTransform: 'uppercase', letterSpacing: '0.08em' },
          }}
        />
        <PrimaryButton type="submit" title={action} disabled={typed.trim() === ''} />
      </Box>
      {message && (
        <Typography id={`${id}-problem`} role="alert" variant="body2" sx={{ color: 'error.main', maxWidth: 520, textAlign: 'center' }}>
          {t(message.key, message.values)}
        </Typography>
      )}
    </Box>
  );
}
