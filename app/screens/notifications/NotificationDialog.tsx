import Dialog from '@mui/material/Dialog';
import Stack from '@mui/material/Stack';
import Typography from '@mui/material/Typography';
import { useTranslation } from 'react-i18next';
import type { Notification } from '../../api/operations';
import { PrimaryButton } from '../../frame';
import { notificationDate } from './notificationDate';

export interface NotificationDialogProps {
  open: boolean;
  notification: Notification | null;
  onClose(): void;
}

export function NotificationDialog({ open, notification, onClose }: NotificationDialogProps) {
  const { t } = useTranslation();
  return (
    <Dialog open={open} onClose={onClose} aria-labelledby="notification-dialog-title">
      {notification && (
        <Stack spacing={3}>
          <Stack spacing={1} sx={{ pb: 3, borderBottom: 1, borderColor: 'border.main' }}>
            <Typography id="notification-dialog-title" variant="title3" sx={{ color: 'grey.A100' }}>
              {notification.title}
            </Typography>
            <Typography variant="subtitle2" sx={{ color: 'grey.600' }}>
              {notificationDate(notification.createdAt)}
            </Typography>
          </Stack>
          <Typography variant="body1" sx={{ color: 'grey.900', whiteSpace: 'pre-line', overflowWrap: 'anywhere' }}>
            {notification.body}
          </Typography>
          <Stack alignItems="center" sx={{ pt: 2 }}>
            <PrimaryButton title={t('close')} onClick={onClose} />
          </Stack>
        </Stack>
      )}
    </Dialog>
  );
}
