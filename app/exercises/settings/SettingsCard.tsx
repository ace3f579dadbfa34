import Box from '@mui/material/Box';
import { darken } from '@mui/material/styles';
import Typography from '@mui/material/Typography';
import { useId, type ReactNode } from 'react';
import { lipShadow } from '../../frame';

const TAB_HEIGHT = 35;

/** A white card whose title sits on a yellow tab straddling its top edge. */
export function SettingsCard({ title, children }: { title: string; children?: ReactNode }) {
  const titleId = useId();
  return (
    <Box
      role="group"
      aria-labelledby={titleId}
      sx={{
        position: 'relative',
        mt: `${TAB_HEIGHT / 2}px`,
        pt: `${TAB_HEIGHT / 2 + 15}px`,
        px: 5,
        pb: 5,
        bgcolor: '#fff',
        borderRadius: '20px',
        boxShadow: lipShadow('#fff'),
      }}
    >
      <Box
        sx={(theme) => ({
          position: 'absolute',
          top: 0,
          left: '50%',
          transform: 'translate(-50%, -50%)',
          height: TAB_HEIGHT,
          px: 5,
          display: 'flex',
          alignItems: 'center',
          whiteSpace: 'nowrap',
          borderRadius: `${TAB_HEIGHT / 2}px`,
          bgcolor: 'yellow.main',
          boxShadow: `0 3px 0 ${darken(theme.palette.yellow.main, 0.1)}`,
        })}
      >
        <Typography id={titleId} variant="settingTitle" component="h2" sx={{ textTransform: 'uppercase' }}>
          {title}
        </Typography>
      </Box>
      <Box sx={{ minWidth: 400, display: 'flex', flexDirection: 'column', gap: 4 }}>{children}</Box>
    </Box>
  );
}
