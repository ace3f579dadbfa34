import { useAppSelector } from '../../store/hooks';
import { DirectWorksheet } from './DirectWorksheet';
import { LiveExam } from './LiveExam';
import { isDirectWorksheet, isLiveExam } from './sheets';
import { WorksheetPage } from './WorksheetPage';

/** "/teacher/exam": the worksheet of the current exercise; an exercise without one shows none. */
export function WorksheetScreen() {
  const exercise = useAppSelector((state) => state.general.exercise);
  if (isLiveExam(exercise)) return <LiveExam key={exercise} exercise={exercise} />;
  if (isDirectWorksheet(exercise)) return <DirectWorksheet key={exercise} exercise={exercise} />;
  return <WorksheetPage />;
}
