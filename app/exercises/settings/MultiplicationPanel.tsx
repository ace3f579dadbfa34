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
import { AnswerDirectionSelect } from './AnswerDirectionSelect';
import { DigitSelector } from './DigitSelector';
import { MultiplicationAndDivisionChoice } from './MultiplicationAndDivisionChoice';
import { countOptions } from './options';
import { PanelLayout, StepperRow } from './panelLayout';
import { ProblemCountAndSpeedRow } from './ProblemCountAndSpeedRow';
import { SettingsCard } from './SettingsCard';
import { StepperSelect } from './StepperSelect';
import { useBind } from './useBind';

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
        <ProblemCountAndSpeedRow
          problemCount={record.problemCount}
          speed={record.speed}
          onProblemCountChange={bind(changeMultiplicationProblemCount)}
          onSpeedChange={bind(changeMultiplicationSpeed)}
        />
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
        <AnswerDirectionSelect value={record.direction} onChange={bind(changeMultiplicationDirection)} />
      </SettingsCard>
    </PanelLayout>
  );
}
