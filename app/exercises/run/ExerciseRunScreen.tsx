import type { ReactElement } from 'react';
import { useAppSelector, type ExerciseKey } from '../../store';
import { CalendarPlayer } from '../calendar/CalendarPlayer';
import { FingerClickPlayer } from '../finger/FingerClickPlayer';
import { FingerReadPlayer } from '../finger/FingerReadPlayer';
import { PlayerPlaceholder } from './PlayerPlaceholder';

// Each player owns its run controller, so every visit of the screen starts afresh.
const PLAYERS: Partial<Record<ExerciseKey, () => ReactElement>> = {
  addition: () => <PlayerPlaceholder />,
  subtraction: () => <PlayerPlaceholder />,
  additionAndSubtraction: () => <PlayerPlaceholder />,
  addition10: () => <PlayerPlaceholder />,
  multiplication: () => <PlayerPlaceholder />,
  fingerRead: () => <FingerReadPlayer />,
  fingerClick: () => <FingerClickPlayer />,
  humanCalendar: () => <CalendarPlayer />,
};

const divisionPlayer = () => <PlayerPlaceholder />;

/** The run of the exercise chosen in `general.exercise`; division for any other value. */
export function ExerciseRunScreen() {
  const exercise = useAppSelector((state) => state.general.exercise);
  const player = (exercise && PLAYERS[exercise]) || divisionPlayer;
  return player();
}
