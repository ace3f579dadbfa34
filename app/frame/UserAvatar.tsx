import Box from '@mui/material/Box';
import { useAppSelector } from '../store/hooks';
import { CHARACTERS } from './characters';

/** What an avatar needs of a user or student record. */
export interface AvatarRecord {
  fullName?: string;
  character?: number;
  avatar?: string;
}

type AvatarContent = { picture: string } | { letter: string };

/** First that applies: the character picture, the avatar picture, the name's first letter. */
export function avatarContent({ fullName, character, avatar }: AvatarRecord): AvatarContent {
  const characterEntry = character === undefined ? undefined : CHARACTERS[character];
  if (characterEntry) return { picture: characterEntry.image };
  if (avatar) return { picture: avatar };
  return { letter: (fullName ?? '').charAt(0).toUpperCase() };
}

export function UserAvatar({ record, size = 44 }: { record: AvatarRecord; size?: number }) {
  const mode = useAppSelector((state) => state.general.mode);
  const content = avatarContent(record);
  return (
    <Box
      sx={{
        width: size,
        height: size,
        flex: '0 0 auto',
        borderRadius: '50%',
        overflow: 'hidden',
        display: 'flex',
        alignItems: 'center',
        justifyContent: 'center',
        bgcolor: mode === 'student' ? undefined : 'grey.300',
        color: 'grey.A100',
        fontSize: size * 0.45,
        fontWeight: 500,
      }}
    >
      {'picture' in content ? (
        <Box
          component="img"
          src={content.picture}
          alt=""
          sx={{ width: '100%', height: '100%', objectFit: 'cover' }}
        />
      ) : (
        content.letter
      )}
    </Box>
  );
}
