import ButtonBase from '@mui/material/ButtonBase';
import Stack from '@mui/material/Stack';
import Typography from '@mui/material/Typography';
import type { MouseEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { lipShadow, PageLayout } from '../../frame';
import { useAppSelector, type HumanCalendarSettings } from '../../store';
import { generateHumanCalendar, type HumanCalendarProblemSet } from '../generators';
import {
  answerValue,
  Countdown,
  countResults,
  ResultsFrame,
  RunHeader,
  RunTimer,
  TableResults,
  useAnswerSequence,
  useProblemSet,
  useRunController,
  useWindowKey,
  type RunController,
} from '../run';
import { capitalised, formatDate, WEEKDAYS, weekdayLabel, weekdayOfKey } from './weekdays';

// Answers come from the weekday keys and clicks only: a clicked button must not keep the focus,
// or Enter and Space would press it again.
const keepFocus = (event: MouseEvent) => event.preventDefault();

interface AnsweringProps {
  set: HumanCalendarProblemSet;
  settings: HumanCalendarSettings;
  run: RunController;
}

function Answering({ set, settings, run }: AnsweringProps) {
  const { t } = useTranslation();
  const sequence = useAnswerSequence({
    maxCounter: set.problems.length,
    onChangeAllAnswers: run.onChangeAllAnswers,
    onForceFinish: run.onForceFinish,
  });
  useWindowKey((event) => {
    const weekday = weekdayOfKey(event.key);
    if (weekday) sequence.onAnswer(weekday);
  });
  const timer = (
    <RunTimer
      counter={sequence.counter}
      problemCount={settings.problemCount}
      speed={settings.speed}
      onTimeOut={sequence.onTimeFinish}
    />
  );
  return (
    <PageLayout backgroundColor="bg.main" header={<RunHeader center={timer} onFinish={sequence.onTimeFinish} />}>
      <Stack alignItems="center" justifyContent="center" sx={{ flex: 1 }}>
        <Typography
          role="status"
          sx={{ fontSize: 150, lineHeight: 1, fontWeight: 500, color: 'grey.A100', fontVariantNumeric: 'tabular-nums' }}
        >
          {formatDate(set.problems[sequence.counter], settings.format)}
        </Typography>
      </Stack>
      <Stack direction="row" justifyContent="center" spacing={3} sx={{ pb: 10 }} onMouseDown={keepFocus}>
        {WEEKDAYS.map(({ value, label }) => (
          <ButtonBase
            key={value}
            onClick={() => sequence.onAnswer(value)}
            sx={{
              width: 100,
              height: 45,
              borderRadius: '12px',
              bgcolor: '#fff',
              boxShadow: lipShadow('#fff'),
              transition: 'transform 80ms',
              '&:active': { transform: 'translateY(2px)' },
            }}
          >
            <Typography variant="button" sx={{ color: 'grey.A100', textTransform: 'none' }}>
              {capitalised(t(label))}
            </Typography>
          </ButtonBase>
        ))}
      </Stack>
    </PageLayout>
  );
}

/** A date is shown; the child names its weekday with a button or the keys 1 to 7. */
export function CalendarPlayer() {
  const { t } = useTranslation();
  const run = useRunController(2);
  const settings = useAppSelector((state) => state.humanCalendarSettings);
  const set = useProblemSet(run.step, () => generateHumanCalendar(settings));
  if (run.step === 0) return <Countdown onFinish={run.onFinishCountDown} />;
  if (run.step === 1) return <Answering set={set} settings={settings} run={run} />;
  const writeWeekday = (text: string) => {
    const label = weekdayLabel(answerValue(text));
    return label ? t(label) : text;
  };
  return (
    <ResultsFrame
      spentTime={run.spentTime}
      counts={countResults(set.correctAnswers, run.allAnswers)}
      onRetry={run.onRetry}
    >
      <TableResults
        problems={set.problems.map((date) => formatDate(date, settings.format))}
        correctAnswers={set.correctAnswers}
        answers={run.allAnswers}
        formatAnswer={writeWeekday}
      />
    </ResultsFrame>
  );
}
