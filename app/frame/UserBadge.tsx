import ButtonBase from '@mui/material/ButtonBase';
import Typography from '@mui/material/Typography';
import { useNavigate } from 'react-router-dom';
import { useAppSelector } from '../store/hooks';
import { UserAvatar } from './UserAvatar';

/** The signed-in user's first name and avatar; opens the profile. */
export function UserBadge() {
  const user = useAppSelector((state) => state.user);
  const navigate = useNavigate();
  const firstWord = (user.fullName ?? '').split(' ')[0];
  return (
    <ButtonBase
      onClick={() => navigate('/profile')}
      sx={{ ml: 'auto', gap: 2, borderRadius: '22px', color: 'grey.A100' }}
    >
      <Typography variant="header">{firstWord}</Typography>
      <UserAvatar record={user} size={44} />
    </ButtonBase>
  );
}
