// The machinery every player shares. ExerciseRunScreen is imported from its own file, so that
// players importing this module form no import cycle with the screen that picks them.
export { answerValue } from './answerValue';
export { AnswerField, type AnswerFieldProps } from './AnswerField';
export { useAnswerSequence, type AnswerSequence, type AnswerSequenceOptions } from './AnswerSequence';
export { ColumnResults, type ColumnResultsProps } from './ColumnResults';
export { Countdown, COUNTDOWN_COLOURS } from './Countdown';
export { NumberFlasher, type NumberFlasherProps } from './NumberFlasher';
export { preloadFlashFont } from './numberCanvas';
export { ProblemCounter, type ProblemCounterProps } from './ProblemCounter';
export { ProblemTimer, type ProblemTimerProps } from './ProblemTimer';
export { ProgressTrack, type ProgressTrackProps } from './ProgressTrack';
export { useRecordFinishedRun, type FinishedRun, type ResultCounts } from './recordFinishedRun';
export { countResults, isAnswerCorrect, shownAnswer } from './resultCounts';
export { ResultMark, verdictColour } from './ResultMark';
export { ResultsFrame, type ResultsFrameProps } from './ResultsFrame';
export { useRunController, type RunController } from './RunController';
export { RunHeader, type RunHeaderProps } from './RunHeader';
export { RunTimer, type RunTimerProps } from './RunTimer';
export { TableResults, type TableResultsProps } from './TableResults';
export { TableRun, type TableProblemSet, type TableRunProps } from './TableRun';
export { TimeBar, type TimeBarProps } from './TimeBar';
export { useProblemSet } from './useProblemSet';
export { useEnterKey, useWindowKey } from './useWindowKey';
