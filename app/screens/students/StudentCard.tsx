import { faChartColumn, faCircleXmark } from '@fortawesome/free-solid-svg-icons';
import Box from '@mui/material/Box';
import ButtonBase from '@mui/material/ButtonBase';
import { alpha, useTheme } from '@mui/material/styles';
import Typography from '@mui/material/Typography';
import { useTranslation } from 'react-i18next';
import type { StudentRecord } from '../../store';
import { CHARACTERS, Icon, lipShadow } from '../../frame';

export const CARD_WIDTH = 250;
export const CARD_HEIGHT = 220;
const PICTURE = 60;

export interface StudentCardProps {
  student: StudentRecord;
  /** Neither picked nor removed meanwhile. */
  disabled?: boolean;
  onPick(): void;
  onRemove(): void;
  /** Opens the student's practice history, without signing it in. */
  onHistory(): void;
}

/**
 * A student of the device: a click picks it, the cross at the top right removes it, the chart at
 * the top left opens its practice history.
 */
export function StudentCard({ student, disabled = false, onPick, onRemove, onHistory }: StudentCardProps) {
  const { t } = useTranslation();
  const theme = useTheme();
  const primary = theme.palette.primary.main;
  const picture = CHARACTERS[student.character]?.image ?? CHARACTERS[0].image;
  return (
    <Box sx={{ position: 'relative', width: CARD_WIDTH, height: CARD_HEIGHT, opacity: disabled ? 0.6 : 1 }}>
      <ButtonBase
        disabled={disabled}
        onClick={onPick}
        aria-label={student.fullName}
        sx={{
          position: 'absolute',
          inset: `${PICTURE / 2}px 0 0`,
          display: 'flex',
          flexDirection: 'column',
          p: 2,
          pt: `${PICTURE / 2 + 10}px`,
          borderRadius: '20px',
          bgcolor: primary,
          boxShadow: lipShadow(primary),
          transition: 'transform 120ms',
          '&:hover': { transform: 'translateY(-3px)' },
        }}
      >
        <Box
          component="img"
          src={picture}
          alt=""
          sx={{
            position: 'absolute',
            top: -PICTURE / 2,
            left: '50%',
            ml: `${-PICTURE / 2}px`,
            width: PICTURE,
            height: PICTURE,
          }}
        />
        <Box
          sx={{
            flex: 1,
            width: '100%',
            bgcolor: '#fff',
            borderRadius: '15px',
            display: 'flex',
            flexDirection: 'column',
            alignItems: 'center',
            justifyContent: 'center',
            gap: 1,
            px: 2,
            color: 'grey.A100',
          }}
        >
          <Typography variant="title3" sx={{ color: 'grey.600' }}>
            {student.lastName}
          </Typography>
          <Typography variant="title2" sx={{ textTransform: 'uppercase', fontSize: 20 }}>
            {student.firstName}
          </Typography>
          <Box
            component="span"
            sx={{ mt: 2, px: 3, py: 1, borderRadius: '15px', bgcolor: alpha(primary, 0.1), color: primary }}
          >
            <Typography variant="header">{`${t('code')}: ${student.code}`}</Typography>
          </Box>
        </Box>
      </ButtonBase>
      <ButtonBase
        disabled={disabled}
        onClick={onHistory}
        aria-label={t('history.openFor', { name: student.fullName })}
        // A small sign: its words show on hover too.
        title={t('history.openFor', { name: student.fullName })}
        sx={{
          position: 'absolute',
          top: PICTURE / 2 - 12,
          left: -12,
          width: 30,
          height: 30,
          borderRadius: '50%',
          bgcolor: '#fff',
          color: primary,
          fontSize: 14,
          boxShadow: lipShadow('#fff'),
          '&:hover': { color: theme.palette.primary.dark },
        }}
      >
        <Icon icon={faChartColumn} />
      </ButtonBase>
      <ButtonBase
        disabled={disabled}
        onClick={onRemove}
        aria-label={t('deleteStudent')}
        sx={{
          position: 'absolute',
          top: PICTURE / 2 - 12,
          right: -12,
          width: 30,
          height: 30,
          borderRadius: '50%',
          bgcolor: '#fff',
          color: 'grey.400',
          fontSize: 30,
          '&:hover': { color: 'error.main' },
        }}
      >
        <Icon icon={faCircleXmark} />
      </ButtonBase>
    </Box>
  );
}
