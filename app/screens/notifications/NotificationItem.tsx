import { faBell, faTrashCan } from '@fortawesome/free-solid-svg-icons';
import Box from '@mui/material/Box';
import ButtonBase from '@mui/material/ButtonBase';
import Typography from '@mui/material/Typography';
import { useTranslation } from 'react-i18next';
import type { Notification } from '../../api/operations';
import { Icon } from '../../frame';
import { notificationDate } from './notificationDate';

export interface NotificationItemProps {
  notification: Notification;
  onOpen(): void;
  onDelete(): void;
}

/** One line of the list; unread ones stay grey until the list comes from the server again. */
export function NotificationItem({ notification, onOpen, onDelete }: NotificationItemProps) {
  const { t } = useTranslation();
  return (
    <Box
      role="listitem"
      data-read={notification.read}
      sx={{
        display: 'flex',
        alignItems: 'center',
        bgcolor: notification.read ? undefined : 'grey.200',
        borderRadius: '10px',
      }}
    >
      <ButtonBase
        onClick={onOpen}
        sx={{
          flex: 1,
          minWidth: 0,
          p: 3,
          gap: 3,
          justifyContent: 'flex-start',
          textAlign: 'left',
          borderRadius: '10px',
        }}
      >
        <Box
          sx={{
            width: 44,
            height: 44,
            flex: '0 0 auto',
            borderRadius: '50%',
            bgcolor: 'grey.300',
            color: '#fff',
            display: 'flex',
            alignItems: 'center',
            justifyContent: 'center',
            fontSize: 20,
          }}
        >
          <Icon icon={faBell} />
        </Box>
        <Box sx={{ minWidth: 0 }}>
          <Typography variant="title3" sx={{ color: 'grey.A100', overflowWrap: 'anywhere' }}>
            {notification.title}
          </Typography>
          <Typography variant="subtitle2" sx={{ color: 'grey.600' }}>
            {notificationDate(notification.createdAt)}
          </Typography>
        </Box>
      </ButtonBase>
      <ButtonBase
        onClick={onDelete}
        aria-label={t('deleteNotification')}
        sx={{ p: 3, mr: 1, borderRadius: '10px', color: 'grey.400', fontSize: 18, '&:hover': { color: 'error.main' } }}
      >
        <Icon icon={faTrashCan} />
      </ButtonBase>
    </Box>
  );
}
