import { faFire, faTrophy, type IconDefinition } from '@fortawesome/free-solid-svg-icons';
import Box from '@mui/material/Box';
import Stack from '@mui/material/Stack';
import Typography from '@mui/material/Typography';
import { useTranslation } from 'react-i18next';
import type { PracticeRuns } from '../../exercises/statistics/practiceHistory';
import { Icon } from '../../frame';

function Figure({ icon, colour, title, days }: { icon: IconDefinition; colour: string; title: string; days: number }) {
  const { t } = useTranslation();
  return (
    <Stack direction="row" alignItems="center" spacing={3} sx={{ flex: 1 }}>
      <Box
        aria-hidden
        sx={{
          width: 52,
          height: 52,
          borderRadius: '50%',
          display: 'flex',
          alignItems: 'center',
          justifyContent: 'center',
          bgcolor: 'bg.main',
          color: colour,
          fontSize: 24,
        }}
      >
        <Icon icon={icon} />
      </Box>
      <div>
        <Typography variant="subtitle1" component="h3" sx={{ color: 'grey.600' }}>
          {title}
        </Typography>
        <Typography variant="title1" component="p" sx={{ color: 'grey.A100' }}>
          {t('history.days', { count: days })}
        </Typography>
      </div>
    </Stack>
  );
}

/** The current and the longest run of days with practice. */
export function PracticeRunFigures({ runs }: { runs: PracticeRuns }) {
  const { t } = useTranslation();
  return (
    <Stack direction="row" spacing={3}>
      <Figure icon={faFire} colour="warning.main" title={t('history.currentRun')} days={runs.current} />
      <Figure icon={faTrophy} colour="yellow.light" title={t('history.longestRun')} days={runs.longest} />
    </Stack>
  );
}
