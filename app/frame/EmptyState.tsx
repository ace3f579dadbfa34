import Stack from '@mui/material/Stack';
import Typography from '@mui/material/Typography';
import { Icon, type IconDefinition } from './Icon';

/** A large icon above a line of text, for a list with nothing in it. */
export function EmptyState({ icon, text }: { icon: IconDefinition; text: string }) {
  return (
    <Stack alignItems="center" spacing={3} sx={{ width: 450, mx: 'auto', textAlign: 'center' }}>
      <Typography component="span" sx={{ fontSize: 64, color: 'grey.600' }}>
        <Icon icon={icon} />
      </Typography>
      <Typography variant="title3" sx={{ color: 'grey.600' }}>
        {text}
      </Typography>
    </Stack>
  );
}
