import { useTranslation } from 'react-i18next';
import {
  changeDivisionDividerDigit,
  changeDivisionDividerDigit2,
  changeDivisionProblemCount,
  changeDivisionSpeed,
} from '../../store';
import { useAppSelector } from '../../store/hooks';
import { MultiplicationAndDivisionChoice } from './MultiplicationAndDivisionChoice';
import { countOptions } from './options';
import { PanelLayout, StepperRow } from './panelLayout';
import { ProblemCountAndSpeedRow } from './ProblemCountAndSpeedRow';
import { SettingsCard } from './SettingsCard';
import { StepperSelect } from './StepperSelect';
import { useBind } from './useBind';

const digitCountOptions = countOptions(1, 4);

export function DivisionPanel() {
  const { t } = useTranslation();
  const bind = useBind();
  const record = useAppSelector((state) => state.divisionSettings);
  return (
    <PanelLayout choice={<MultiplicationAndDivisionChoice />}>
      <SettingsCard title={t('settings.problemSettings')}>
        <ProblemCountAndSpeedRow
          problemCount={record.problemCount}
          speed={record.speed}
          onProblemCountChange={bind(changeDivisionProblemCount)}
          onSpeedChange={bind(changeDivisionSpeed)}
        />
        <StepperRow>
          <StepperSelect
            label="settings.dividendDigit"
            options={digitCountOptions}
            value={record.dividerDigit}
            onChange={bind(changeDivisionDividerDigit)}
          />
          <StepperSelect
            label="settings.divisorDigit"
            options={digitCountOptions}
            value={record.dividerDigit2}
            onChange={bind(changeDivisionDividerDigit2)}
          />
        </StepperRow>
      </SettingsCard>
    </PanelLayout>
  );
}
