import Dialog from '@mui/material/Dialog';
import Stack from '@mui/material/Stack';
import Typography from '@mui/material/Typography';
import { useTranslation } from 'react-i18next';
import { PrimaryButton } from './PrimaryButton';

export interface ConfirmDialogProps {
  open: boolean;
  title: string;
  text: string;
  onConfirm: () => void;
  onHide: () => void;
}

export function ConfirmDialog({ open, title, text, onConfirm, onHide }: ConfirmDialogProps) {
  const { t } = useTranslation();
  return (
    <Dialog open={open} onClose={onHide} aria-labelledby="confirm-dialog-title">
      <Stack spacing={3} sx={{ textAlign: 'center' }}>
        <Typography id="confirm-dialog-title" variant="title1" sx={{ textTransform: 'uppercase' }}>
          {title}
        </Typography>
        <Typography variant="body1">{text}</Typography>
        <Stack direction="row" justifyContent="center" spacing={3} sx={{ pt: 3 }}>
          <PrimaryButton title={t('yes')} minWidth={100} onClick={onConfirm} />
          <PrimaryButton title={t('no')} minWidth={100} onClick={onHide} />
        </Stack>
      </Stack>
    </Dialog>
  );
}
