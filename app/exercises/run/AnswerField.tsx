import Card from '@mui/material/Card';
import InputBase from '@mui/material/InputBase';
import { useTranslation } from 'react-i18next';

export interface AnswerFieldProps {
  value: string;
  onChange(text: string): void;
  /** Width of the field in px; the field's natural width when not given. */
  width?: number;
}

/** The answer being typed, in a white card, with the focus. Enter is the player's to handle. */
export function AnswerField({ value, onChange, width }: AnswerFieldProps) {
  const { t } = useTranslation();
  return (
    <Card sx={{ alignSelf: 'center', px: 5 }}>
      <InputBase
        autoFocus
        value={value}
        onChange={(event) => onChange(event.target.value)}
        inputProps={{
          'aria-label': t('result.myAnswer'),
          autoComplete: 'off',
          spellCheck: false,
        }}
        sx={{
          width: width ?? 300,
          '& input': {
            textAlign: 'center',
            fontSize: 40,
            fontWeight: 500,
            color: 'grey.A100',
            height: 'auto',
            lineHeight: 1.3,
          },
        }}
      />
    </Card>
  );
}
