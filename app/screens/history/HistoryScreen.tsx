import { faCalendarDays } from '@fortawesome/free-solid-svg-icons';
import Box from '@mui/material/Box';
import Card from '@mui/material/Card';
import Stack from '@mui/material/Stack';
import Typography from '@mui/material/Typography';
import { useId, useMemo, type ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { Navigate, useLocation } from 'react-router-dom';
import { localDateKey } from '../../exercises/statistics/practiceDay';
import {
  practiceDaysOf,
  practiceHistory,
  type DayTotal,
  type PracticeHistory,
} from '../../exercises/statistics/practiceHistory';
import { DAILY_GOAL_MINUTES } from '../../exercises/statistics/statusLight';
import { BackButton, EmptyState, HeaderBar, PageLayout, UserAvatar } from '../../frame';
import { roundToHundredths, type StudentRecord, type UserRecord } from '../../store';
import { useAppSelector } from '../../store/hooks';
import { MonthlyReportButton } from '../../worksheets/screen/MonthlyReportButton';
import { DayLevelLegend } from './DayLevelLegend';
import { historyDates, minutesText, type HistoryDates } from './historyFormat';
import { historySubject } from './historySubject';
import { MinutesChart } from './MinutesChart';
import { PracticeCalendar } from './PracticeCalendar';
import { PracticeRunFigures } from './PracticeRunFigures';
import { ProgramAnswers } from './ProgramAnswers';

/** A white card; with a title it is a region named by it. */
function Panel({ title, end, children }: { title?: string; end?: ReactNode; children: ReactNode }) {
  const titleId = useId();
  return (
    <Card component={title ? 'section' : 'div'} aria-labelledby={title ? titleId : undefined} sx={{ p: 4 }}>
      {title && (
        <Stack direction="row" alignItems="baseline" justifyContent="space-between" spacing={3} sx={{ mb: 3 }}>
          <Typography id={titleId} variant="title2" component="h2" sx={{ color: 'grey.A100' }}>
            {title}
          </Typography>
          {end}
        </Stack>
      )}
      {children}
    </Card>
  );
}

/** The header's right end: the actions on this history first, then whose history it is. */
function HistoryActions({ subject }: { subject: UserRecord | StudentRecord }) {
  return (
    <Stack direction="row" alignItems="center" spacing={3} data-testid="history-actions">
      <MonthlyReportButton userId={subject.id} childName={subject.fullName} />
      <Typography variant="header" sx={{ color: 'grey.A100' }}>
        {subject.fullName}
      </Typography>
      <UserAvatar record={subject} size={44} />
    </Stack>
  );
}

function HistoryCharts({ history, today, dates }: { history: PracticeHistory; today: string; dates: HistoryDates }) {
  const { t } = useTranslation();
  const describeDay = (day: DayTotal) => {
    const date = dates.longDate(day.date);
    if (!day.practised) return t('history.dayNone', { date });
    const minutes = minutesText(day.minutes, true);
    return t(day.level === 'goal' ? 'history.dayGoal' : 'history.dayPractised', { date, minutes });
  };
  const practised = history.lastDays.filter((day) => day.practised);
  const totalMinutes = roundToHundredths(practised.reduce((sum, day) => sum + day.minutes, 0));
  return (
    <Stack spacing={4} sx={{ width: 1030 }}>
      <Stack direction="row" spacing={4} alignItems="stretch">
        <Panel title={t('history.calendar')}>
          {/* As wide as the calendar: the legend wraps under it. */}
          <Stack spacing={3} sx={{ width: 'min-content' }}>
            <PracticeCalendar
              weeks={history.weeks}
              today={today}
              describeDay={describeDay}
              weekdayNames={dates.weekdayNames}
              monthName={dates.monthName}
            />
            <DayLevelLegend />
          </Stack>
        </Panel>
        <Stack spacing={4} sx={{ flex: 1, minWidth: 0 }}>
          <Panel>
            <PracticeRunFigures runs={history.runs} />
          </Panel>
          <Panel title={t('history.answersPerProgram')}>
            {history.programs.length > 0 ? (
              <ProgramAnswers programs={history.programs} />
            ) : (
              <Typography variant="body1" sx={{ color: 'grey.600' }}>
                {t('history.legendNone')}
              </Typography>
            )}
          </Panel>
        </Stack>
      </Stack>
      <Panel
        title={t('history.minutesPerDay')}
        end={
          <Typography variant="subtitle2" component="p" sx={{ color: 'grey.600' }}>
            {t('history.summary', { days: practised.length, minutes: minutesText(totalMinutes, practised.length > 0) })}
          </Typography>
        }
      >
        <MinutesChart
          days={history.lastDays}
          describeDay={describeDay}
          goalLabel={t('history.goal', { minutes: DAILY_GOAL_MINUTES })}
          dayOfMonth={dates.dayOfMonth}
          monthName={dates.monthName}
        />
      </Panel>
    </Stack>
  );
}

/**
 * "/history": a child's or a graduate's practice over the last weeks. Opened from a child's card
 * on the students list or from the profile, with the user's id as navigation state; back returns
 * there. A user the screen may not show sends it to the start.
 */
export function HistoryScreen() {
  const { t } = useTranslation();
  const { state } = useLocation();
  const subject = useAppSelector((store) => historySubject(store, state));
  const todaySpentTime = useAppSelector((store) => store.todaySpentTime);
  const totalSpentTime = useAppSelector((store) => store.totalSpentTime);
  const today = localDateKey(new Date());
  const history = useMemo(
    () => subject && practiceHistory(practiceDaysOf({ todaySpentTime, totalSpentTime }, subject.id), today),
    [subject, todaySpentTime, totalSpentTime, today],
  );
  const dates = useMemo(() => historyDates(t), [t]);

  if (!subject || !history) return <Navigate to="/" replace />;
  return (
    <PageLayout
      header={
        <HeaderBar>
          <BackButton />
          <Typography variant="title1" component="h1" sx={{ color: 'grey.A100' }}>
            {t('history.title')}
          </Typography>
          <HistoryActions subject={subject} />
        </HeaderBar>
      }
    >
      <Box sx={{ m: 'auto' }}>
        {history.empty ? (
          <EmptyState icon={faCalendarDays} text={t('history.empty')} />
        ) : (
          <HistoryCharts history={history} today={today} dates={dates} />
        )}
      </Box>
    </PageLayout>
  );
}
