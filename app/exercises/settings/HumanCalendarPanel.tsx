import { useTranslation } from 'react-i18next';
import {
  changeHumanCalendarFormat,
  changeHumanCalendarProblemCount,
  changeHumanCalendarSpeed,
  type DateFormat,
} from '../../store';
import { useAppSelector } from '../../store/hooks';
import { calendarSpeedOptions, countOptions, type StepperOption } from './options';
import { PanelLayout } from './panelLayout';
import { ProblemCountAndSpeedRow } from './ProblemCountAndSpeedRow';
import { SettingsCard } from './SettingsCard';
import { StepperSelect } from './StepperSelect';
import { useBind } from './useBind';

const problemCountOptions = countOptions(10, 120, 10);
const formatOptions: StepperOption<DateFormat>[] = [
  { value: 'YYYY-MM-DD', text: 'YYYY-MM-DD' },
  { value: 'DD-MM-YYYY', text: 'DD-MM-YYYY' },
];

export function HumanCalendarPanel() {
  const { t } = useTranslation();
  const bind = useBind();
  const record = useAppSelector((state) => state.humanCalendarSettings);
  return (
    <PanelLayout>
      <SettingsCard title={t('settings.problemSettings')}>
        <ProblemCountAndSpeedRow
          problemCountOptions={problemCountOptions}
          speedOptions={calendarSpeedOptions}
          problemCount={record.problemCount}
          speed={record.speed}
          onProblemCountChange={bind(changeHumanCalendarProblemCount)}
          onSpeedChange={bind(changeHumanCalendarSpeed)}
        />
        <StepperSelect
          label="settings.format"
          buttons="arrow"
          options={formatOptions}
          value={record.format}
          onChange={bind(changeHumanCalendarFormat)}
        />
      </SettingsCard>
    </PanelLayout>
  );
}
