import { useTranslation } from 'react-i18next';
import { changeFingerProblemCount, changeFingerSpeed, changeFingerType, type FingerHands } from '../../store';
import { useAppSelector } from '../../store/hooks';
import { ExerciseChoice } from './ExerciseChoice';
import { PanelLayout } from './panelLayout';
import { ProblemCountAndSpeedRow } from './ProblemCountAndSpeedRow';
import { SettingsCard } from './SettingsCard';
import { StepperSelect } from './StepperSelect';
import { useBind } from './useBind';

const HANDS: readonly FingerHands[] = ['leftHand', 'twoHand', 'rightHand'];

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
        <ProblemCountAndSpeedRow
          problemCount={record.problemCount}
          speed={record.speed}
          onProblemCountChange={bind(changeFingerProblemCount)}
          onSpeedChange={bind(changeFingerSpeed)}
        />
      </SettingsCard>
    </PanelLayout>
  );
}
