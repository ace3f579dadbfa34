import { faCircleNotch } from '@fortawesome/free-solid-svg-icons';
import Box from '@mui/material/Box';
import { Icon } from './Icon';

/** Covers its (positioned) parent with a spinner; dark adds a backdrop. */
export function LoadingOverlay({ variant = 'dark' }: { variant?: 'light' | 'dark' }) {
  const dark = variant === 'dark';
  return (
    <Box
      role="progressbar"
      sx={{
        position: 'absolute',
        inset: 0,
        zIndex: 10,
        display: 'flex',
        alignItems: 'center',
        justifyContent: 'center',
        bgcolor: dark ? 'transparent.dark' : undefined,
        color: dark ? '#fff' : 'primary.main',
        fontSize: 40,
      }}
    >
      <Icon icon={faCircleNotch} spin />
    </Box>
  );
}
