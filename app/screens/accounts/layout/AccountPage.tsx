import Box from '@mui/material/Box';
import Card from '@mui/material/Card';
import Stack from '@mui/material/Stack';
import type { ReactNode } from 'react';
import { BackButton, HeaderBar, LoadingOverlay, PageLayout } from '../../../frame';

export interface AccountPageProps {
  /** Replaces the default step back in history. */
  onBack?: () => void;
  /** The card's content. */
  children?: ReactNode;
  /** A grey band at the foot of the card. */
  band?: ReactNode;
  /** Under the card: the button row, or a line of text. */
  below?: ReactNode;
  /** Covers the whole page while the screen's request runs. */
  loading?: boolean;
}

/** A sign-in page: back button, a centred white card 450 wide, and what goes under it. */
export function AccountPage({ onBack, children, band, below, loading = false }: AccountPageProps) {
  return (
    <Box sx={{ position: 'relative' }}>
      <PageLayout
        header={
          <HeaderBar>
            <BackButton onBack={onBack} />
          </HeaderBar>
        }
      >
        <Box sx={{ width: 450, m: 'auto' }}>
          <Card sx={{ p: 0 }}>
            <Stack spacing={3} sx={{ p: 6 }}>
              {children}
            </Stack>
            {band && (
              <Box sx={{ px: 6, py: 4, bgcolor: 'grey.50', borderTop: 1, borderColor: 'border.main', textAlign: 'center', typography: 'body1' }}>
                {band}
              </Box>
            )}
          </Card>
          {below && (
            <Stack direction="row" justifyContent="center" spacing={3} sx={{ pt: 5 }}>
              {below}
            </Stack>
          )}
        </Box>
      </PageLayout>
      {loading && <LoadingOverlay />}
    </Box>
  );
}
