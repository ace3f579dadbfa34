import { faChevronDown } from '@fortawesome/free-solid-svg-icons';
import Accordion from '@mui/material/Accordion';
import AccordionDetails from '@mui/material/AccordionDetails';
import AccordionSummary from '@mui/material/AccordionSummary';
import Box from '@mui/material/Box';
import Typography from '@mui/material/Typography';
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import type { TranslationKey } from '../../i18n';
import { BackButton, HeaderBar, Icon, PageLayout, TitledCard } from '../../frame';

/** Questions and their answers, in the order shown. */
export const HELP_ENTRIES: readonly { question: TranslationKey; answer: TranslationKey }[] = [
  { question: 'help.help2', answer: 'help.help2Answer' },
];

export function HelpScreen() {
  const { t } = useTranslation();
  // At most one entry is open; none when the screen opens.
  const [openIndex, setOpenIndex] = useState<number | null>(null);

  return (
    <PageLayout
      header={
        <HeaderBar>
          <BackButton />
        </HeaderBar>
      }
    >
      <TitledCard title={t('help.help')}>
        {HELP_ENTRIES.map(({ question, answer }, index) => (
          <Accordion
            key={question}
            expanded={openIndex === index}
            onChange={(_event, expanded) => setOpenIndex(expanded ? index : null)}
            disableGutters
            elevation={0}
            sx={{ '&::before': { display: 'none' } }}
          >
            <AccordionSummary
              expandIcon={
                <Box component="span" sx={{ color: 'grey.500', fontSize: 14 }}>
                  <Icon icon={faChevronDown} />
                </Box>
              }
              sx={{ px: 0 }}
            >
              <Typography variant="title3">{t(question)}</Typography>
            </AccordionSummary>
            <AccordionDetails sx={{ px: 0, pt: 0 }}>
              <Typography variant="body1">{t(answer)}</Typography>
            </AccordionDetails>
          </Accordion>
        ))}
      </TitledCard>
    </PageLayout>
  );
}
