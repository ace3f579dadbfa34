export { localDateKey, minutesFromSeconds } from './practiceDay';
export { practiceRecording, type ActivityLogInput, type FinishedPractice } from './practiceRecording';
export { practisedMinutes, statusLightPicture } from './statusLight';
