import Box from '@mui/material/Box';
import Typography from '@mui/material/Typography';
import type { MouseEvent } from 'react';
import { PrimaryButton } from '../../frame';
import { useAppSelector } from '../../store';
import { answerValue, TableRun } from '../run';
import { fingerProblems } from './fingerProblems';
import { HandsStage } from './HandsStage';
import { HandsStrip } from './HandsStrip';

// The same word in every language.
const NEXT_LABEL = 'ДАРААХ';

/** The value the hands show for an answer: 0 while nothing is pressed. */
function shownValue(answer: string | undefined): number | null {
  const value = answer === undefined ? null : answerValue(answer);
  return value === null ? null : Number(value);
}

// Only the mouse moves on here: a pressed button must not keep the focus, or Enter would press it.
const keepFocus = (event: MouseEvent) => event.preventDefault();

/** A number is shown; the child presses fingers until the hands count it. */
export function FingerClickPlayer() {
  const settings = useAppSelector((state) => state.fingerSettings);
  return (
    <TableRun
      generate={() => fingerProblems(settings)}
      problemCount={settings.problemCount}
      speed={settings.speed}
      writeProblem={(number) => (
        <Box component="span" sx={{ color: 'grey.500' }}>
          {number.toString()}
        </Box>
      )}
      formatAnswer={(text) => <HandsStrip width={100} height={60} type={settings.type} value={Number(text)} />}
      formatGivenAnswer={(text, correct) => (
        <HandsStrip width={100} height={60} type={settings.type} value={shownValue(text)} error={!correct} />
      )}
      page={(number, sequence) => (
        <>
          <Typography
            role="status"
            sx={{ fontSize: 100, lineHeight: 1, fontWeight: 500, color: '#000', textAlign: 'center' }}
          >
            {number.toString()}
          </Typography>
          <Box onMouseDown={keepFocus}>
            <HandsStage
              type={settings.type}
              value={shownValue(sequence.answer) ?? 0}
              onChange={sequence.setAnswer}
              footer={<PrimaryButton title={NEXT_LABEL} minWidth={200} onClick={() => sequence.onAnswer()} />}
            />
          </Box>
        </>
      )}
    />
  );
}
