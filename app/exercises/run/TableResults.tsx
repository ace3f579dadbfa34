import Box from '@mui/material/Box';
import Typography from '@mui/material/Typography';
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { ResultMark, verdictColour } from './ResultMark';
import { isAnswerCorrect, shownAnswer } from './resultCounts';

export interface TableResultsProps {
  /** Each problem as the player writes it, e.g. "84 ÷ 4 =". */
  problems: readonly ReactNode[];
  correctAnswers: readonly bigint[];
  /** The run's answers in problem order; problems after the last answer have none. */
  answers: readonly string[];
  /** How an answer is written; its text by default. */
  formatAnswer?: (text: string) => ReactNode;
  /** How the given answer is written when it needs the verdict or shows something for no answer. */
  formatGivenAnswer?: (text: string | undefined, correct: boolean) => ReactNode;
}

const CELL_RADIUS = '12px';

/** One row per problem: number, verdict, problem, correct answer and the given answer. */
export function TableResults({
  problems,
  correctAnswers,
  answers,
  formatAnswer = (text) => text,
  formatGivenAnswer,
}: TableResultsProps) {
  const { t } = useTranslation();
  const last = problems.length - 1;
  return (
    <Box
      role="table"
      sx={{
        display: 'grid',
        // Cells carry their own spacing, so the row separators run unbroken.
        gridTemplateColumns: '32px 36px 1fr auto minmax(100px, auto)',
        alignItems: 'stretch',
      }}
    >
      <Box role="row" sx={{ display: 'contents' }}>
        <Typography role="columnheader" variant="exerciseLabel" sx={{ gridColumn: '1 / 5', color: 'grey.600', pb: 1 }}>
          {t('problem')}
        </Typography>
        <Typography role="columnheader" variant="exerciseLabel" sx={{ color: 'grey.600', pb: 1, textAlign: 'center' }}>
          {t('result.myAnswer')}
        </Typography>
      </Box>
      {problems.map((problem, index) => {
        const answer = answers[index];
        const correct = isAnswerCorrect(answer, correctAnswers[index]);
        const shown = shownAnswer(answer);
        const cellText = { display: 'flex', alignItems: 'center', minHeight: 50, borderBottom: index === last ? 0 : 1, borderColor: 'border.main' };
        return (
          <Box role="row" key={index} sx={{ display: 'contents' }}>
            <Typography role="cell" variant="exerciseLabel" sx={{ ...cellText, color: 'grey.500' }}>
              {index + 1}
            </Typography>
            <Box role="cell" sx={{ ...cellText, justifyContent: 'center' }}>
              <ResultMark correct={correct} />
            </Box>
            <Typography role="cell" variant="body1" sx={{ ...cellText, color: 'grey.A100' }}>
              {problem}
            </Typography>
            <Typography role="cell" variant="exerciseNumber" sx={{ ...cellText, color: 'grey.A100', justifyContent: 'flex-end', px: 4 }}>
              {formatAnswer(correctAnswers[index].toString())}
            </Typography>
            <Typography
              role="cell"
              variant="exerciseNumber"
              data-verdict={correct ? 'correct' : 'wrong'}
              sx={{
                ...cellText,
                justifyContent: 'center',
                px: 2,
                bgcolor: 'grey.200',
                borderColor: '#fff',
                color: verdictColour(correct),
                borderTopLeftRadius: index === 0 ? CELL_RADIUS : 0,
                borderTopRightRadius: index === 0 ? CELL_RADIUS : 0,
                borderBottomLeftRadius: index === last ? CELL_RADIUS : 0,
                borderBottomRightRadius: index === last ? CELL_RADIUS : 0,
              }}
            >
              {formatGivenAnswer ? formatGivenAnswer(answer, correct) : shown === '-' ? '-' : formatAnswer(shown)}
            </Typography>
          </Box>
        );
      })}
    </Box>
  );
}
