import { useTranslation } from 'react-i18next';
import {
  changeMultiplicationDirection,
  changeMultiplicationMultiplierDigit,
  changeMultiplicationMultiplierDigit2,
  changeMultiplicationNumbers,
  changeMultiplicationProblemCount,
  changeMultiplicationSpeed,
} from '../../store';
import { useAppSelector } from '../../store/hooks';
import { DigitSelector } from './DigitSelector';
import { directionOptions } from './directionOptions';
import { MultiplicationAndDivisionChoice } from './MultiplicationAndDivisionChoice';
import { countOptions, timeLimitOptions } from './options';
import { PanelLayout, StepperRow } from './panelLayout';
import { SettingsCard } from './SettingsCard';
import { StepperSelect } from './StepperSelect';
import { useBind } from './useBind';

const problemCountOptions = countOptions(1, 10);
const factorDigitOptions = countOptions(1, 8);

export function MultiplicationPanel({ graduated }: { graduated: boolean }) {
  const { t } = useTranslation();
  const bind = useBind();
  const record = useAppSelector((state) => state.multiplicationSettings);
  return (
    <PanelLayout
      choice={<MultiplicationAndDivisionChoice />}
      side={
        !graduated && (
          <DigitSelector
            title={t('settings.digitToUse')}
            value={record.numbers}
            onChange={bind(changeMultiplicationNumbers)}
          />
        )
      }
    >
      <SettingsCard title={t('settings.problemSettings')}>
        <StepperRow>
          <StepperSelect
            label="settings.problemNumber"
            options={problemCountOptions}
            value={record.problemCount}
            onChange={bind(changeMultiplicationProblemCount)}
          />
          <StepperSelect
            label="settings.speed"
            options={timeLimitOptions}
            unit="settings.sec"
            value={record.speed}
            onChange={bind(changeMultiplicationSpeed)}
          />
        </StepperRow>
        {!graduated && (
          <StepperRow>
            <StepperSelect
              label="settings.multiplicandDigit"
              options={factorDigitOptions}
              value={record.multiplierDigit}
              onChange={bind(changeMultiplicationMultiplierDigit)}
            />
            <StepperSelect
              label="settings.multiplierDigit"
              options={factorDigitOptions}
              value={record.multiplierDigit2}
              onChange={bind(changeMultiplicationMultiplierDigit2)}
            />
          </StepperRow>
        )}
        <StepperSelect
          label="settings.writeAnswer"
          buttons="arrow"
          options={directionOptions(t)}
          value={record.direction}
          onChange={bind(changeMultiplicationDirection)}
        />
      </SettingsCard>
    </PanelLayout>
  );
}
