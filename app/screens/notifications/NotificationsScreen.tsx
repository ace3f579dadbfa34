import { faBell } from '@fortawesome/free-solid-svg-icons';
import { useApolloClient, useQuery } from '@apollo/client';
import Box from '@mui/material/Box';
import Card from '@mui/material/Card';
import Typography from '@mui/material/Typography';
import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { usePresentError } from '../../api/errorPresenter';
import { DELETE_NOTIFICATION, NOTIFICATIONS, READ_NOTIFICATION, type Notification } from '../../api/operations';
import { useAppSelector } from '../../store/hooks';
import { BackButton, ConfirmDialog, EmptyState, HeaderBar, LoadingOverlay, PageLayout } from '../../frame';
import { NotificationDialog } from './NotificationDialog';
import { NotificationItem } from './NotificationItem';

const COLUMN_WIDTH = 450;

/** "/graduated/notifications": the graduate's notifications, to read and to delete. */
export function NotificationsScreen() {
  const { t } = useTranslation();
  const client = useApolloClient();
  const presentError = usePresentError();
  const userId = useAppSelector((state) => state.user.id);
  const { data, loading, error, refetch } = useQuery(NOTIFICATIONS, { variables: { userId } });
  const [selected, setSelected] = useState<Notification | null>(null);
  const [reading, setReading] = useState(false);
  const [confirmingDelete, setConfirmingDelete] = useState(false);
  const [deleting, setDeleting] = useState(false);

  useEffect(() => {
    if (error) presentError(error);
  }, [error, presentError]);

  const open = (notification: Notification) => {
    setSelected(notification);
    setReading(true);
    // Not waited for: the item turns white only when the list next comes from the server.
    client
      .mutate({ mutation: READ_NOTIFICATION, variables: { notificationId: notification.id } })
      .catch(() => undefined);
  };

  const askToDelete = (notification: Notification) => {
    setSelected(notification);
    setConfirmingDelete(true);
  };

  const deleteSelected = async () => {
    if (!selected || deleting) return;
    setDeleting(true);
    try {
      await client.mutate({ mutation: DELETE_NOTIFICATION, variables: { notificationId: selected.id } });
    } catch (failure) {
      // The confirmation stays open, so the graduate may try again.
      presentError(failure);
      return;
    } finally {
      setDeleting(false);
    }
    void refetch().catch(() => undefined);
    setConfirmingDelete(false);
  };

  const notifications = data?.notifications;
  let content = null;
  if (loading) {
    content = (
      <Box sx={{ position: 'relative', width: COLUMN_WIDTH, height: 300 }}>
        <LoadingOverlay variant="light" />
      </Box>
    );
  } else if (notifications?.length === 0) {
    content = <EmptyState icon={faBell} text={t('noNotification')} />;
  } else if (notifications) {
    content = (
      <Card sx={{ width: COLUMN_WIDTH }}>
        <Typography variant="title1" component="h1" sx={{ pb: 3, mb: 3, borderBottom: 1, borderColor: 'border.main' }}>
          {t('notifications')}
        </Typography>
        <Box role="list" sx={{ maxHeight: 500, overflowY: 'auto', display: 'flex', flexDirection: 'column', gap: 1 }}>
          {notifications.map((notification) => (
            <NotificationItem
              key={notification.id}
              notification={notification}
              onOpen={() => open(notification)}
              onDelete={() => askToDelete(notification)}
            />
          ))}
        </Box>
      </Card>
    );
  }

  return (
    <PageLayout
      header={
        <HeaderBar>
          <BackButton />
        </HeaderBar>
      }
    >
      <Box sx={{ m: 'auto' }}>{content}</Box>
      <NotificationDialog open={reading} notification={selected} onClose={() => setReading(false)} />
      <ConfirmDialog
        open={confirmingDelete}
        title={t('deleteNotification')}
        text={t('confirmDeleteNotification')}
        onConfirm={() => void deleteSelected()}
        onHide={() => setConfirmingDelete(false)}
      />
    </PageLayout>
  );
}
