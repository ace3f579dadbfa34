import { faXmark } from '@fortawesome/free-solid-svg-icons';
import Box from '@mui/material/Box';
import ButtonBase from '@mui/material/ButtonBase';
import Typography from '@mui/material/Typography';
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { BackButton, HeaderBar, Icon, lipShadow } from '../../frame';

export interface RunHeaderProps {
  /** Centred across the whole header, e.g. a problem counter. */
  center?: ReactNode;
  /** The player's finish action. */
  onFinish(): void;
}

/** Back button, optional centre, and the finish button of a running exercise. */
export function RunHeader({ center, onFinish }: RunHeaderProps) {
  const { t } = useTranslation();
  return (
    <Box sx={{ position: 'relative' }}>
      <HeaderBar>
        <BackButton />
        <ButtonBase
          onClick={onFinish}
          sx={{
            height: 44,
            px: 4,
            gap: 2,
            borderRadius: '22px',
            bgcolor: 'grey.200',
            color: 'grey.700',
            boxShadow: lipShadow('#E3E8EE'),
          }}
        >
          <Typography variant="header">{t('finish')}</Typography>
          <Icon icon={faXmark} />
        </ButtonBase>
      </HeaderBar>
      {center && (
        <Box
          sx={{
            position: 'absolute',
            inset: 0,
            display: 'flex',
            alignItems: 'center',
            justifyContent: 'center',
            pointerEvents: 'none',
            '& > *': { pointerEvents: 'auto' },
          }}
        >
          {center}
        </Box>
      )}
    </Box>
  );
}
