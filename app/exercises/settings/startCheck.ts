import {
  validateMultiplication,
  type ExerciseKey,
  type RootState,
  type SettingsError,
} from '../../store';

type SettingsState = Pick<
  RootState,
  | 'additionSettings'
  | 'subtractionSettings'
  | 'additionAndSubtractionSettings'
  | 'divisionSettings'
  | 'multiplicationSettings'
>;

/**
 * Why the exercise may not start, as a translation key, or null. Validated records carry their
 * verdict, kept across restarts; the multiplication record has none, so it is checked here.
 */
export function startError(exercise: ExerciseKey | null, state: SettingsState): SettingsError {
  switch (exercise) {
    case 'addition':
      return state.additionSettings.error ?? null;
    case 'subtraction':
      return state.subtractionSettings.error ?? null;
    case 'additionAndSubtraction':
      return state.additionAndSubtractionSettings.error ?? null;
    case 'division':
      return state.divisionSettings.error ?? null;
    case 'multiplication':
      return validateMultiplication(state.multiplicationSettings);
    default:
      return null;
  }
}
