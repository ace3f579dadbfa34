import Box from '@mui/material/Box';
import Stack from '@mui/material/Stack';
import Typography from '@mui/material/Typography';
import { useTranslation } from 'react-i18next';
import { ResultMark, verdictColour } from './ResultMark';
import { isAnswerCorrect, shownAnswer } from './resultCounts';

export interface ColumnResultsProps {
  /** The operation written before the numbers. */
  sign: '+' | '×';
  /** The numbers of each problem, top to bottom. */
  problems: readonly (readonly bigint[])[];
  correctAnswers: readonly bigint[];
  answers: readonly string[];
}

const CELL = 25;

/** A text right-aligned in cells one character wide, `width` cells in all. */
function CellRow({ text, width }: { text: string; width: number }) {
  const cells = [...text.padStart(width, ' ')];
  return (
    <Box data-line sx={{ display: 'flex' }}>
      {cells.map((char, index) => (
        <Box key={index} component="span" sx={{ width: CELL, textAlign: 'center', whiteSpace: 'pre' }}>
          {char}
        </Box>
      ))}
    </Box>
  );
}

/** One block per problem, written in a column as on paper, with the given answer below. */
export function ColumnResults({ sign, problems, correctAnswers, answers }: ColumnResultsProps) {
  const { t } = useTranslation();
  return (
    <Stack spacing={3} divider={<Box sx={{ borderTop: 1, borderColor: 'border.main' }} />}>
      {problems.map((numbers, index) => {
        const answer = answers[index];
        const correct = isAnswerCorrect(answer, correctAnswers[index]);
        const shown = shownAnswer(answer);
        const texts = numbers.map(String);
        const correctText = correctAnswers[index].toString();
        const width = Math.max(correctText.length, shown.length, ...texts.map((text) => text.length));
        return (
          <Stack key={index} role="group" aria-label={`${t('problem')} - ${index + 1}`} spacing={2}>
            <Stack direction="row" alignItems="center" spacing={2}>
              <Typography variant="title3" sx={{ color: 'grey.A100' }}>
                {`${t('problem')} - ${index + 1}`}
              </Typography>
              <ResultMark correct={correct} />
            </Stack>
            <Stack alignItems="center">
              <Typography component="div" variant="exerciseNumber" sx={{ color: 'grey.A100' }}>
                <Stack direction="row" alignItems="center">
                  <Box component="span" sx={{ width: CELL, textAlign: 'center', fontSize: 22, color: 'grey.600' }}>
                    {sign}
                  </Box>
                  <Box>
                    {texts.map((text, row) => (
                      <CellRow key={row} text={text} width={width} />
                    ))}
                  </Box>
                </Stack>
                <Box sx={{ ml: `${CELL}px`, borderTop: 2, borderColor: 'grey.A100', my: 0.5 }} />
                <Box sx={{ ml: `${CELL}px` }}>
                  <CellRow text={correctText} width={width} />
                </Box>
                <Box
                  data-verdict={correct ? 'correct' : 'wrong'}
                  sx={{
                    ml: `${CELL}px`,
                    mt: 1.5,
                    py: 1,
                    borderRadius: '10px',
                    bgcolor: 'grey.200',
                    color: verdictColour(correct),
                  }}
                >
                  <CellRow text={shown} width={width} />
                </Box>
              </Typography>
            </Stack>
          </Stack>
        );
      })}
    </Stack>
  );
}
