import { faFacebook } from '@fortawesome/free-brands-svg-icons';
import { faEnvelope, faPhone } from '@fortawesome/free-solid-svg-icons';
import Box from '@mui/material/Box';
import ButtonBase from '@mui/material/ButtonBase';
import Stack from '@mui/material/Stack';
import Typography from '@mui/material/Typography';
import { useTranslation } from 'react-i18next';
import type { TranslationKey } from '../../i18n';
import { BackButton, HeaderBar, Icon, PageLayout, TitledCard, type IconDefinition } from '../../frame';

interface ContactEntry {
  icon: IconDefinition;
  title: TranslationKey;
  value: string;
  /** Only the page address opens; the host hands new windows to the system browser. */
  opens?: boolean;
}

// The values are settings of the installation (app/.env).
const CONTACTS: readonly ContactEntry[] = [
  { icon: faFacebook, title: 'contact.facebook', value: import.meta.env.VITE_CONTACT_FACEBOOK, opens: true },
  { icon: faEnvelope, title: 'contact.email', value: import.meta.env.VITE_CONTACT_EMAIL },
  { icon: faPhone, title: 'contact.phoneNumber', value: import.meta.env.VITE_CONTACT_PHONE },
];

function ContactRow({ icon, title, value }: ContactEntry) {
  const { t } = useTranslation();
  return (
    <Stack direction="row" alignItems="center" spacing={3}>
      <Box sx={{ width: 40, fontSize: 32, color: 'grey.400', textAlign: 'center' }}>
        <Icon icon={icon} />
      </Box>
      <Box>
        <Typography variant="title3">{t(title)}</Typography>
        <Typography variant="body1" sx={{ color: 'grey.500' }}>
          {value}
        </Typography>
      </Box>
    </Stack>
  );
}

export function ContactScreen() {
  const { t } = useTranslation();
  return (
    <PageLayout
      header={
        <HeaderBar>
          <BackButton />
        </HeaderBar>
      }
    >
      <TitledCard title={t('contact.contact')}>
        <Stack spacing={3}>
          {CONTACTS.map((entry) =>
            entry.opens ? (
              <ButtonBase
                key={entry.title}
                onClick={() => window.open(entry.value, '_blank', 'noopener')}
                sx={{ justifyContent: 'flex-start', textAlign: 'left', borderRadius: '10px' }}
              >
                <ContactRow {...entry} />
              </ButtonBase>
            ) : (
              <ContactRow key={entry.title} {...entry} />
            ),
          )}
        </Stack>
      </TitledCard>
    </PageLayout>
  );
}
