import Box from '@mui/material/Box';
import Stack from '@mui/material/Stack';
import { useAppSelector } from '../../store';
import { generateDivision, type NumberPair } from '../generators';
import { AnswerField } from './AnswerField';
import { TableRun } from './TableRun';

const writeProblem = ({ number1, number2 }: NumberPair) => `${number1} ÷ ${number2} =`;

function DivisionProblem({ problem }: { problem: NumberPair }) {
  const sign = { color: 'grey.300', fontWeight: 400 };
  return (
    <Stack
      direction="row"
      alignItems="center"
      justifyContent="center"
      spacing={6}
      data-testid="division-problem"
      sx={{ height: 150, fontSize: 110, fontWeight: 500, lineHeight: 1, color: 'grey.A100' }}
    >
      <span>{problem.number1.toString()}</span>
      <Box component="span" sx={sign}>
        ÷
      </Box>
      <span>{problem.number2.toString()}</span>
      <Box component="span" sx={sign}>
        =
      </Box>
    </Stack>
  );
}

/** Division problems one after another, each answered in the field below it. */
export function DivisionPlayer() {
  const settings = useAppSelector((state) => state.divisionSettings);
  return (
    <TableRun
      generate={() => generateDivision(settings)}
      problemCount={settings.problemCount}
      speed={settings.speed}
      maxAnswerLength={settings.dividerDigit}
      writeProblem={writeProblem}
      page={(problem, sequence) => (
        <Stack alignItems="center" justifyContent="center" spacing={8} sx={{ flex: 1 }}>
          <DivisionProblem problem={problem} />
          <AnswerField value={sequence.answer} onChange={sequence.onChangeAnswer} width={500} />
        </Stack>
      )}
    />
  );
}
