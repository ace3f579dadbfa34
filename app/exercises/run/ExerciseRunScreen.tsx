import { lazyScreen, type LazyScreen } from '../../frame/lazyScreen';
import { useAppSelector, type ExerciseKey, type RootState } from '../../store';

// Each player's code is read when its exercise is first run (or fetched ahead from the settings
// screen); each player owns its run controller, so every visit of the screen starts afresh.
const flashPlayer = () => import('./FlashPlayer').then((m) => m.FlashPlayer);
const columnPlayers = () => import('../column');
const PLAYERS: Partial<Record<ExerciseKey, LazyScreen>> = {
  addition: lazyScreen(() => flashPlayer().then((FlashPlayer) => () => <FlashPlayer exercise="addition" />)),
  subtraction: lazyScreen(() => flashPlayer().then((FlashPlayer) => () => <FlashPlayer exercise="subtraction" />)),
  additionAndSubtraction: lazyScreen(() =>
    flashPlayer().then((FlashPlayer) => () => <FlashPlayer exercise="additionAndSubtraction" />),
  ),
  addition10: lazyScreen(() => columnPlayers().then((m) => m.Addition10Player)),
  multiplication: lazyScreen(() => columnPlayers().then((m) => m.MultiplicationPlayer)),
  fingerRead: lazyScreen(() => import('../finger/FingerReadPlayer').then((m) => m.FingerReadPlayer)),
  fingerClick: lazyScreen(() => import('../finger/FingerClickPlayer').then((m) => m.FingerClickPlayer)),
  humanCalendar: lazyScreen(() => import('../calendar/CalendarPlayer').then((m) => m.CalendarPlayer)),
};

const divisionPlayer = lazyScreen(() => import('./DivisionPlayer').then((m) => m.DivisionPlayer));

/** The player of `exercise`; division's for any other value. */
function playerFor(exercise: ExerciseKey | null): LazyScreen {
  return (exercise && PLAYERS[exercise]) || divisionPlayer;
}

/** The run of the exercise chosen in `general.exercise`. */
export function ExerciseRunScreen() {
  const Player = playerFor(useAppSelector((state) => state.general.exercise));
  return <Player />;
}

/** The code drawing the screen in `state` needs: the chosen exercise's player. */
ExerciseRunScreen.codeNeeded = (state: RootState): readonly LazyScreen[] => [playerFor(state.general.exercise)];
