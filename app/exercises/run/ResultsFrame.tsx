import { faCheck, faClock, faXmark } from '@fortawesome/free-solid-svg-icons';
import Box from '@mui/material/Box';
import Card from '@mui/material/Card';
import Stack from '@mui/material/Stack';
import Typography from '@mui/material/Typography';
import { useEffect, type ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { BackButton, HeaderBar, Icon, PageLayout, PrimaryButton } from '../../frame';
import { useRecordFinishedRun, type ResultCounts } from './recordFinishedRun';

export interface ResultsFrameProps {
  /** Seconds, from the run controller. */
  spentTime: number;
  /** The counts shown (for the flashed exercises the tally of this visit). */
  counts: ResultCounts;
  /** The counts of the run just finished, when they differ from those shown; they are what is recorded. */
  runCounts?: ResultCounts;
  onRetry(): void;
  /** The exercise's results list. */
  children: ReactNode;
}

function Count({ icon, colour, label }: { icon: typeof faCheck; colour: string; label: string }) {
  return (
    <Stack direction="row" alignItems="center" spacing={1.5}>
      <Box component="span" sx={{ color: colour, fontSize: 18, display: 'inline-flex' }}>
        <Icon icon={icon} />
      </Box>
      <Typography variant="exerciseValue" sx={{ color: 'grey.A100' }}>
        {label}
      </Typography>
    </Stack>
  );
}

/** The results page of every exercise: the list, the time, the counts and the retry button. */
export function ResultsFrame({ spentTime, counts, runCounts, onRetry, children }: ResultsFrameProps) {
  const { t } = useTranslation();
  const recordFinishedRun = useRecordFinishedRun();

  // Once per showing of the page (a retry leaves it), with the values it first showed; what is
  // recorded depends on the mode.
  useEffect(() => {
    recordFinishedRun({ spentTime, counts: runCounts ?? counts });
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  return (
    <PageLayout
      backgroundColor="bg.main"
      header={
        <HeaderBar>
          <BackButton />
        </HeaderBar>
      }
    >
      <Stack alignItems="center" justifyContent="center" spacing={5} sx={{ flex: 1 }}>
        <Card sx={{ width: 450, boxSizing: 'content-box' }}>
          <Box sx={{ maxHeight: 500, overflowY: 'auto' }}>{children}</Box>
          <Stack
            direction="row"
            alignItems="center"
            justifyContent="space-between"
            sx={{ mt: 3, pt: 3, borderTop: 1, borderColor: 'border.main' }}
          >
            <Count
              icon={faClock}
              colour="warning.main"
              label={`${t('result.time')}: ${spentTime.toFixed(2)} ${t('settings.sec')}`}
            />
            <Stack direction="row" spacing={4}>
              <Count icon={faCheck} colour="success.main" label={`${t('result.correct')}: ${counts.correct}`} />
              <Count icon={faXmark} colour="error.main" label={`${t('result.wrong')}: ${counts.wrong}`} />
            </Stack>
          </Stack>
        </Card>
        <PrimaryButton title={t('retry')} onClick={onRetry} />
      </Stack>
    </PageLayout>
  );
}
