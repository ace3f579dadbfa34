import { useTranslation } from 'react-i18next';
import { changeFingerProblemCount, changeFingerSpeed, changeFingerType, type FingerHands } from '../../store';
import { useAppSelector } from '../../store/hooks';
import { ExerciseChoice } from './ExerciseChoice';
import { countOptions, timeLimitOptions } from './options';
import { PanelLayout, StepperRow } from './panelLayout';
import { SettingsCard } from './SettingsCard';
import { StepperSelect } from './StepperSelect';
import { useBind } from './useBind';

const HANDS: readonly FingerHands[] = ['leftHand', 'twoHand', 'rightHand'];
const problemCountOptions = countOptions(1, 10);

export function FingerPanel() {
  const { t } = useTranslation();
  const bind = useBind();
  const record = useAppSelector((state) => state.fingerSettings);
  return (
    <PanelLayout
      choice={
        <ExerciseChoice
          exercises={[
            ['fingerClick', 'exercise.clickFinger'],
            ['fingerRead', 'exercise.readFinger'],
          ]}
        />
      }
    >
      <SettingsCard title={t('settings.problemSettings')}>
        <StepperSelect
          label="settings.problemType"
          buttons="arrow"
          options={HANDS.map((hands) => ({ value: hands, text: t(`settings.${hands}`) }))}
          value={record.type}
          onChange={bind(changeFingerType)}
        />
        <StepperRow>
          <StepperSelect
            label="settings.problemNumber"
            options={problemCountOptions}
            value={record.problemCount}
            onChange={bind(changeFingerProblemCount)}
          />
          <StepperSelect
            label="settings.speed"
            options={timeLimitOptions}
            unit="settings.sec"
            value={record.speed}
            onChange={bind(changeFingerSpeed)}
          />
        </StepperRow>
      </SettingsCard>
    </PanelLayout>
  );
}
