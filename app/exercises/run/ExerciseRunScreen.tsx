import type { ReactElement } from 'react';
import { useAppSelector, type ExerciseKey } from '../../store';
import { CalendarPlayer } from '../calendar/CalendarPlayer';
import { Addition10Player, MultiplicationPlayer } from '../column';
import { FingerClickPlayer } from '../finger/FingerClickPlayer';
import { FingerReadPlayer } from '../finger/FingerReadPlayer';
import { DivisionPlayer } from './DivisionPlayer';
import { FlashPlayer } from './FlashPlayer';

// Each player owns its run controller, so every visit of the screen starts afresh.
const PLAYERS: Partial<Record<ExerciseKey, () => ReactElement>> = {
  addition: () => <FlashPlayer exercise="addition" />,
  subtraction: () => <FlashPlayer exercise="subtraction" />,
  additionAndSubtraction: () => <FlashPlayer exercise="additionAndSubtraction" />,
  addition10: () => <Addition10Player />,
  multiplication: () => <MultiplicationPlayer />,
  fingerRead: () => <FingerReadPlayer />,
  fingerClick: () => <FingerClickPlayer />,
  humanCalendar: () => <CalendarPlayer />,
};

const divisionPlayer = () => <DivisionPlayer />;

/** The run of the exercise chosen in `general.exercise`; division for any other value. */
export function ExerciseRunScreen() {
  const exercise = useAppSelector((state) => state.general.exercise);
  const player = (exercise && PLAYERS[exercise]) || divisionPlayer;
  return player();
}
