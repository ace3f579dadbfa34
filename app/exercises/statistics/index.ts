export { localDateKey, minutesFromSeconds } from './practiceDay';
export { practiceRecording, type FinishedPractice } from './practiceRecording';
export { practisedMinutes, statusLightPicture } from './statusLight';
export { useRecordPractice, type PracticeRun } from './useRecordPractice';
