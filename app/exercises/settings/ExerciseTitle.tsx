import Typography from '@mui/material/Typography';
import { useTranslation } from 'react-i18next';
import type { TranslationKey } from '../../i18n';
import { useAppSelector } from '../../store/hooks';

/** The program's name over an exercise's settings, when the program has only that exercise. */
export function ExerciseTitle() {
  const { t } = useTranslation();
  const program = useAppSelector((state) => state.general.program);
  if (program?.exercises.length !== 1) return null;
  return (
    <Typography variant="title1" component="h1" sx={{ textTransform: 'uppercase', color: 'grey.A100' }}>
      {t(program.name as TranslationKey)}
    </Typography>
  );
}
