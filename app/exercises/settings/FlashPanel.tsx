import { useTranslation } from 'react-i18next';
import { useAppSelector } from '../../store/hooks';
import { AnswerLimitField } from './AnswerLimitField';
import { DigitSelector } from './DigitSelector';
import { ExerciseChoice } from './ExerciseChoice';
import { FLASH_BINDINGS, type DigitBinding, type FlashExercise } from './flashBindings';
import { countOptions, flashSpeedOptions } from './options';
import { PanelLayout, StepperRow } from './panelLayout';
import { SettingsCard } from './SettingsCard';
import { StepperSelect } from './StepperSelect';
import { useBind } from './useBind';

const digitCountOptions = countOptions(1, 5);
const numberCountOptions = countOptions(2, 100);

function BoundDigitSelector({ binding }: { binding: DigitBinding }) {
  const { t } = useTranslation();
  const bind = useBind();
  const value = useAppSelector(binding.read);
  return <DigitSelector title={t(binding.title)} value={value} onChange={bind(binding.change)} />;
}

/** Addition, subtraction and the mixed exercise: the numbers flashed one after another. */
export function FlashPanel({ exercise, graduated }: { exercise: FlashExercise; graduated: boolean }) {
  const { t } = useTranslation();
  const bind = useBind();
  const binding = FLASH_BINDINGS[exercise];
  const record = useAppSelector(binding.record);

  return (
    <PanelLayout
      choice={
        exercise !== 'addition' && (
          <ExerciseChoice
            exercises={[
              ['additionAndSubtraction', 'exercise.additionAndSubtraction'],
              ['subtraction', 'exercise.subtraction'],
            ]}
          />
        )
      }
      side={
        !graduated &&
        binding.digits.map((digits) => <BoundDigitSelector key={digits.title} binding={digits} />)
      }
    >
      <SettingsCard title={t('settings.problemSettings')}>
        <StepperRow>
          <StepperSelect
            label="settings.minDigit"
            options={digitCountOptions}
            value={record.minDigit}
            onChange={bind(binding.minDigit)}
          />
          <StepperSelect
            label="settings.maxDigit"
            options={digitCountOptions}
            value={record.maxDigit}
            onChange={bind(binding.maxDigit)}
          />
        </StepperRow>
        <StepperRow>
          <StepperSelect
            label="settings.speed"
            options={flashSpeedOptions}
            unit="settings.sec"
            value={record.speed}
            onChange={bind(binding.speed)}
          />
          <StepperSelect
            label="settings.actionNumber"
            options={numberCountOptions}
            value={record.numberCount}
            onChange={bind(binding.numberCount)}
          />
        </StepperRow>
        {!graduated && (
          <AnswerLimitField value={record.answerLimit ?? null} onChange={bind(binding.answerLimit)} />
        )}
      </SettingsCard>
    </PanelLayout>
  );
}
