import { faCircleCheck, faCircleExclamation } from '@fortawesome/free-solid-svg-icons';
import Dialog from '@mui/material/Dialog';
import Stack from '@mui/material/Stack';
import Typography from '@mui/material/Typography';
import { useEffect } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router-dom';
import { hideMsg, type MessageType } from '../store';
import { useAppDispatch, useAppSelector } from '../store/hooks';
import { Icon } from './Icon';
import { PrimaryButton } from './PrimaryButton';

export interface LocalMessageProps {
  open: boolean;
  type: MessageType;
  desc: string;
  onClose: () => void;
}

/** Without props it shows the store's message; with them, a screen's own notice. */
export type MessageDialogProps = LocalMessageProps | { [Name in keyof LocalMessageProps]?: never };

export function MessageDialog(props: MessageDialogProps) {
  return props.onClose ? <MessageBox {...props} /> : <StoreMessageDialog />;
}

function StoreMessageDialog() {
  const msg = useAppSelector((state) => state.msg);
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  const close = () => {
    dispatch(hideMsg());
    if (msg.navigateTo) {
      navigate(msg.navigateTo.startsWith('/') ? msg.navigateTo : `/${msg.navigateTo}`);
    }
  };
  return <MessageBox open={msg.open} type={msg.type} desc={msg.desc} onClose={close} />;
}

const LOOK = {
  error: { icon: faCircleExclamation, color: 'error.main', titleKey: 'failed' },
  success: { icon: faCircleCheck, color: 'success.main', titleKey: 'success' },
} as const;

function MessageBox({ open, type, desc, onClose }: LocalMessageProps) {
  const { t } = useTranslation();
  const look = LOOK[type];

  // Enter is taken on the way down, before any handler of the page, so a form behind the
  // message does not submit again.
  useEffect(() => {
    if (!open) return;
    const takeEnter = (event: KeyboardEvent) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      event.stopImmediatePropagation();
      onClose();
    };
    window.addEventListener('keydown', takeEnter, true);
    return () => window.removeEventListener('keydown', takeEnter, true);
  }, [open, onClose]);

  // No onClose on the Dialog: a click beside it or Escape must not close it.
  return (
    <Dialog open={open} aria-labelledby="message-dialog-title">
      <Stack alignItems="center" spacing={3} sx={{ textAlign: 'center' }}>
        <Typography component="span" sx={{ fontSize: 56, color: look.color, lineHeight: 1 }}>
          <Icon icon={look.icon} />
        </Typography>
        <Typography id="message-dialog-title" variant="title1">
          {t(look.titleKey)}
        </Typography>
        <Typography variant="body1" sx={{ whiteSpace: 'pre-line' }}>
          {desc}
        </Typography>
        <Stack direction="row" justifyContent="center" sx={{ pt: 3 }}>
          <PrimaryButton title={t('close')} onClick={onClose} />
        </Stack>
      </Stack>
    </Dialog>
  );
}
