import { useTranslation } from 'react-i18next';
import {
  changeAddition10Column,
  changeAddition10Digits,
  changeAddition10Direction,
  changeAddition10NumberCount,
  changeAddition10ProblemCount,
  changeAddition10Speed,
} from '../../store';
import { useAppSelector } from '../../store/hooks';
import { AnswerDirectionSelect } from './AnswerDirectionSelect';
import { addition10SpeedOptions, countOptions } from './options';
import { PanelLayout, StepperRow } from './panelLayout';
import { SettingsCard } from './SettingsCard';
import { StepperSelect } from './StepperSelect';
import { useBind } from './useBind';

const problemCountOptions = countOptions(1, 10);
const numberCountOptions = countOptions(2, 10);
const columnOptions = countOptions(1, 4);
const digitsOptions = countOptions(1, 10);

export function Addition10Panel({ graduated }: { graduated: boolean }) {
  const { t } = useTranslation();
  const bind = useBind();
  const record = useAppSelector((state) => state.addition10Settings);
  return (
    <PanelLayout>
      <SettingsCard title={t('settings.problemSettings')}>
        <StepperRow>
          <StepperSelect
            label="settings.problemNumber"
            options={problemCountOptions}
            value={record.problemCount}
            onChange={bind(changeAddition10ProblemCount)}
          />
          {!graduated && (
            <StepperSelect
              label="settings.actionNumber"
              options={numberCountOptions}
              value={record.numberCount}
              onChange={bind(changeAddition10NumberCount)}
            />
          )}
        </StepperRow>
        <StepperRow>
          <StepperSelect
            label="settings.highlight"
            options={columnOptions}
            value={record.column}
            onChange={bind(changeAddition10Column)}
          />
          {!graduated && (
            <StepperSelect
              label="settings.digit"
              options={digitsOptions}
              value={record.digits}
              onChange={bind(changeAddition10Digits)}
            />
          )}
        </StepperRow>
        <StepperSelect
          label="settings.speed"
          options={addition10SpeedOptions}
          unit="settings.min"
          value={record.speed}
          onChange={bind(changeAddition10Speed)}
        />
        <AnswerDirectionSelect value={record.direction} onChange={bind(changeAddition10Direction)} />
      </SettingsCard>
    </PanelLayout>
  );
}
