import type { ExerciseKey } from '../../store';
import { Addition10Panel } from './Addition10Panel';
import { DivisionPanel } from './DivisionPanel';
import { FingerPanel } from './FingerPanel';
import { FlashPanel } from './FlashPanel';
import { HumanCalendarPanel } from './HumanCalendarPanel';
import { MultiplicationPanel } from './MultiplicationPanel';

/** The settings of one exercise. */
export function SettingsPanel({ exercise, graduated }: { exercise: ExerciseKey; graduated: boolean }) {
  switch (exercise) {
    case 'addition':
    case 'subtraction':
    case 'additionAndSubtraction':
      return <FlashPanel exercise={exercise} graduated={graduated} />;
    case 'fingerClick':
    case 'fingerRead':
      return <FingerPanel />;
    case 'multiplication':
      return <MultiplicationPanel graduated={graduated} />;
    case 'division':
      return <DivisionPanel />;
    case 'addition10':
      return <Addition10Panel graduated={graduated} />;
    case 'humanCalendar':
      return <HumanCalendarPanel />;
  }
}
