import Box from '@mui/material/Box';
import ListSubheader from '@mui/material/ListSubheader';
import Menu from '@mui/material/Menu';
import MenuItem from '@mui/material/MenuItem';
import { useId, useMemo, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { localDateKey } from '../../exercises/statistics/practiceDay';
import { practiceDaysOf } from '../../exercises/statistics/practiceHistory';
import { PrimaryButton } from '../../frame';
import { useAppSelector } from '../../store/hooks';
import type { CalendarMonth } from '../report/calendarMonth';
import { monthlyReport, reportMonths } from '../report/practiceMonth';
import { monthName } from '../report/reportTexts';
import { useWorksheetDownload } from './useWorksheetDownload';

export interface MonthlyReportButtonProps {
  readonly userId: string;
  readonly childName: string;
}

/**
 * "Monthly report": opens the months to choose from (this month and every earlier one with
 * practice); the month chosen is drawn in the worksheet worker, its share drawn shown on the
 * button, and saved where the teacher picks, as a worksheet is.
 */
export function MonthlyReportButton({ userId, childName }: MonthlyReportButtonProps) {
  const { t } = useTranslation();
  const todaySpentTime = useAppSelector((state) => state.todaySpentTime);
  const totalSpentTime = useAppSelector((state) => state.totalSpentTime);
  const days = useMemo(
    () => practiceDaysOf({ todaySpentTime, totalSpentTime }, userId),
    [todaySpentTime, totalSpentTime, userId],
  );
  const today = localDateKey(new Date());
  const months = useMemo(() => reportMonths(days, today), [days, today]);
  const { download, progress } = useWorksheetDownload();
  const anchor = useRef<HTMLDivElement>(null);
  const [choosing, setChoosing] = useState(false);
  const headingId = useId();

  const make = (month: CalendarMonth) => {
    setChoosing(false);
    download({ kind: 'monthlyReport', report: monthlyReport(days, month, childName, t) });
  };
  const label = t('report.monthlyReport');
  return (
    <Box ref={anchor}>
      <PrimaryButton
        title={progress === null ? label : `${label} ${Math.round(progress * 100)}%`}
        onClick={() => setChoosing(true)}
      />
      <Menu
        anchorEl={anchor.current}
        open={choosing}
        onClose={() => setChoosing(false)}
        slotProps={{ list: { 'aria-labelledby': headingId } }}
      >
        <ListSubheader id={headingId}>{t('report.chooseMonth')}</ListSubheader>
        {months.map((month) => (
          <MenuItem key={month} onClick={() => make(month)}>
            {monthName(t, month)}
          </MenuItem>
        ))}
      </Menu>
    </Box>
  );
}
