import Box from '@mui/material/Box';
import Stack from '@mui/material/Stack';
import Typography from '@mui/material/Typography';
import { useTranslation } from 'react-i18next';
import { ResultMark, verdictColour } from './ResultMark';
import { isAnswerCorrect, shownAnswer } from './resultCounts';

export interface FlashResultsProps {
  numbers: readonly bigint[];
  correctAnswer: bigint;
  answer: string;
}

/** "12 + 7 - 3": the first number as it is, then each with its sign. */
export function chainTerms(numbers: readonly bigint[]): string[] {
  return numbers.map((value, index) => {
    if (index === 0) return value.toString();
    return value < 0n ? `- ${(-value).toString()}` : `+ ${value.toString()}`;
  });
}

/** The flashed numbers, then the correct answer beside the given one. */
export function FlashResults({ numbers, correctAnswer, answer }: FlashResultsProps) {
  const { t } = useTranslation();
  const correct = isAnswerCorrect(answer, correctAnswer);
  const column = { flex: 1, textAlign: 'center' } as const;
  return (
    <Stack spacing={4}>
      <Box data-testid="flashed-numbers" sx={{ display: 'flex', flexWrap: 'wrap', columnGap: 3, rowGap: 1, px: 1 }}>
        {chainTerms(numbers).map((term, index) => (
          <Typography key={index} variant="exerciseNumber" sx={{ color: 'grey.A100', whiteSpace: 'nowrap' }}>
            {term}
          </Typography>
        ))}
      </Box>
      <Stack spacing={1.5}>
        <Stack direction="row" sx={{ pl: '44px' }}>
          <Typography variant="exerciseLabel" sx={{ ...column, color: 'grey.600' }}>
            {t('result.correctAnswer')}
          </Typography>
          <Typography variant="exerciseLabel" sx={{ ...column, color: 'grey.600' }}>
            {t('result.myAnswer')}
          </Typography>
        </Stack>
        <Stack
          direction="row"
          alignItems="center"
          data-testid="flash-answer-row"
          sx={{ bgcolor: 'grey.200', borderRadius: '14px', minHeight: 56, px: 2 }}
        >
          <Box sx={{ width: 34, display: 'flex', justifyContent: 'center' }}>
            <ResultMark correct={correct} size={22} />
          </Box>
          <Typography variant="title1" sx={{ ...column, color: 'grey.A100' }}>
            {correctAnswer.toString()}
          </Typography>
          <Typography variant="title1" data-verdict={correct ? 'correct' : 'wrong'} sx={{ ...column, color: verdictColour(correct) }}>
            {shownAnswer(answer)}
          </Typography>
        </Stack>
      </Stack>
    </Stack>
  );
}
