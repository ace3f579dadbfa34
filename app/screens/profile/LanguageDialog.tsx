import { faCheck } from '@fortawesome/free-solid-svg-icons';
import Box from '@mui/material/Box';
import ButtonBase from '@mui/material/ButtonBase';
import Dialog from '@mui/material/Dialog';
import Stack from '@mui/material/Stack';
import Typography from '@mui/material/Typography';
import { useTranslation } from 'react-i18next';
import { Icon } from '../../frame';
import { LANGUAGES, type LanguageCode } from '../../i18n';

export interface LanguageDialogProps {
  open: boolean;
  current: LanguageCode;
  onChoose(code: LanguageCode): void;
}

/** The interface languages; it closes only by a choice. */
export function LanguageDialog({ open, current, onChoose }: LanguageDialogProps) {
  const { t } = useTranslation();
  return (
    <Dialog open={open} aria-labelledby="language-dialog-title">
      <Typography id="language-dialog-title" variant="title1" sx={{ textAlign: 'center', mb: 3 }}>
        {t('language')}
      </Typography>
      <Stack spacing={2}>
        {LANGUAGES.map((language) => (
          <ButtonBase
            key={language.code}
            onClick={() => onChoose(language.code)}
            aria-current={language.code === current}
            sx={{
              justifyContent: 'flex-start',
              gap: 3,
              p: 3,
              borderRadius: '10px',
              bgcolor: 'grey.200',
              color: 'grey.A100',
              '&:hover': { bgcolor: 'grey.300' },
            }}
          >
            <Box component="img" src={language.flag} alt="" sx={{ width: 30, borderRadius: '3px', display: 'block' }} />
            <Typography variant="title3">{language.name}</Typography>
            {language.code === current && (
              <Box
                component="span"
                data-testid="current-language"
                sx={{ ml: 'auto', color: 'success.main', fontSize: 18 }}
              >
                <Icon icon={faCheck} />
              </Box>
            )}
          </ButtonBase>
        ))}
      </Stack>
    </Dialog>
  );
}
