import { ExerciseChoice } from './ExerciseChoice';

export function MultiplicationAndDivisionChoice() {
  return (
    <ExerciseChoice
      exercises={[
        ['multiplication', 'exercise.multiplication'],
        ['division', 'exercise.division'],
      ]}
    />
  );
}
