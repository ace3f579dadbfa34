import Typography from '@mui/material/Typography';
import { useTranslation } from 'react-i18next';
import { BackButton, HeaderBar, PageLayout } from '../../frame';

export function OfflineScreen() {
  const { t } = useTranslation();
  return (
    <PageLayout
      header={
        <HeaderBar>
          <BackButton />
        </HeaderBar>
      }
    >
      <Typography variant="h4" component="p" sx={{ m: 'auto', textAlign: 'center' }}>
        {t('error.checkInternet')}
      </Typography>
    </PageLayout>
  );
}
