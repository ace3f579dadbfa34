import Box from '@mui/material/Box';
import { useTheme } from '@mui/material/styles';
import { useTranslation } from 'react-i18next';
import { PROGRAMS } from '../../exercises/catalogue/programs';
import type { ProgramTotal } from '../../exercises/statistics/practiceHistory';
import type { TranslationKey } from '../../i18n';
import { minutesText } from './historyFormat';

const BAR_WIDTH = 110;
const BAR_HEIGHT = 12;

/** Right and wrong as two lengths of one bar; the numbers stand in their own columns. */
function AnswerBar({ correct, wrong }: Pick<ProgramTotal, 'correct' | 'wrong'>) {
  const { palette } = useTheme();
  const answers = correct + wrong;
  const right = answers === 0 ? 0 : (correct / answers) * BAR_WIDTH;
  return (
    <svg width={BAR_WIDTH} height={BAR_HEIGHT} aria-hidden style={{ display: 'block' }}>
      <rect width={BAR_WIDTH} height={BAR_HEIGHT} rx={BAR_HEIGHT / 2} fill={palette.grey[200]} />
      {answers > 0 && (
        <>
          <rect x={right} width={BAR_WIDTH - right} height={BAR_HEIGHT} rx={BAR_HEIGHT / 2} fill={palette.error.main} />
          <rect width={right} height={BAR_HEIGHT} rx={BAR_HEIGHT / 2} fill={palette.success.main} />
        </>
      )}
    </svg>
  );
}

const cell = { px: 1.5, py: 1.5, borderBottom: 1, borderColor: 'border.main', textAlign: 'right' } as const;

/** One row per program practised: its name as on its card, the answers, the minutes. */
export function ProgramAnswers({ programs }: { programs: ProgramTotal[] }) {
  const { t } = useTranslation();
  const nameOf = (key: ProgramTotal['programKey']) =>
    t((PROGRAMS.find((program) => program.programKey === key)?.name ?? key) as TranslationKey);
  return (
    <Box component="table" sx={{ width: '100%', borderCollapse: 'collapse', typography: 'body1', color: 'grey.A100' }}>
      <thead>
        <Box component="tr" sx={{ '& th': { ...cell, typography: 'subtitle2', color: 'grey.600' } }}>
          <Box component="th" scope="col" sx={{ textAlign: 'left !important' }}>
            {t('history.program')}
          </Box>
          <th scope="col">
            <Legend colour="success.main" text={t('result.correct')} />
          </th>
          <th scope="col">
            <Legend colour="error.main" text={t('result.wrong')} />
          </th>
          <th scope="col">{t('history.minutesHeading')}</th>
          <Box component="th" aria-hidden sx={{ width: BAR_WIDTH }} />
        </Box>
      </thead>
      <tbody>
        {programs.map(({ programKey, correct, wrong, minutes }) => (
          <Box component="tr" key={programKey} sx={{ '& td, & th': cell }}>
            <Box
              component="th"
              scope="row"
              sx={{ textAlign: 'left !important', fontWeight: 500, textTransform: 'uppercase', fontSize: 14 }}
            >
              {nameOf(programKey)}
            </Box>
            <td>{correct}</td>
            <td>{wrong}</td>
            <td>{minutesText(minutes, true)}</td>
            <td>
              <AnswerBar correct={correct} wrong={wrong} />
            </td>
          </Box>
        ))}
      </tbody>
    </Box>
  );
}

function Legend({ colour, text }: { colour: string; text: string }) {
  return (
    <Box component="span" sx={{ display: 'inline-flex', alignItems: 'center', gap: 1 }}>
      <Box component="span" aria-hidden sx={{ width: 10, height: 10, borderRadius: '50%', bgcolor: colour }} />
      {text}
    </Box>
  );
}
