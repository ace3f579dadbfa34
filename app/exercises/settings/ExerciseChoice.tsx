import { useTranslation } from 'react-i18next';
import type { TranslationKey } from '../../i18n';
import { changeExercise, type ExerciseKey } from '../../store';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { ChoiceRow } from './ChoiceRow';

/** The exercises of a program, as a choice bound to the chosen exercise. */
export function ExerciseChoice({ exercises }: { exercises: readonly [ExerciseKey, TranslationKey][] }) {
  const { t } = useTranslation();
  const dispatch = useAppDispatch();
  const exercise = useAppSelector((state) => state.general.exercise);
  return (
    <ChoiceRow
      options={exercises.map(([value, label]) => ({ value, label: t(label) }))}
      value={exercise}
      onChange={(value) => dispatch(changeExercise(value))}
    />
  );
}
