import Stack from '@mui/material/Stack';
import Typography from '@mui/material/Typography';
import { useTranslation } from 'react-i18next';
import type { UserRecord } from '../../store';
import { CHARACTERS, UserAvatar } from '../../frame';

/** The band's colour: the user's character's, else the theme's primary colour. */
export function bandColour(user: Pick<UserRecord, 'character'>): string {
  return (user.character === undefined ? undefined : CHARACTERS[user.character]?.color) ?? 'primary.main';
}

/** The top of the profile panel: who is signed in. */
export function ProfileBand({ user }: { user: UserRecord }) {
  const { t } = useTranslation();
  return (
    <Stack
      data-testid="profile-band"
      alignItems="center"
      spacing={2}
      sx={{ bgcolor: bandColour(user), color: '#fff', px: 3, py: 5, textAlign: 'center', overflowWrap: 'anywhere' }}
    >
      <UserAvatar record={user} size={80} />
      <Typography variant="title1">{user.fullName}</Typography>
      {user.email && <Typography variant="title2">{user.email}</Typography>}
      {user.code && <Typography variant="title3">{`${t('code')}: ${user.code}`}</Typography>}
    </Stack>
  );
}
