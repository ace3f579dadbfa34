export { makeStore, type AppDispatch, type AppStore, type RootState } from './makeStore';
export { useAppDispatch, useAppSelector } from './hooks';
export { STORAGE_KEYS } from './storageKeys';
export { allDigitsSelected } from './digits';
export {
  changeExercise,
  changeLanguage,
  changeMode,
  changeProgram,
  changeSound,
  type GeneralState,
} from './general';
export { changeUser, userLogout } from './user';
export { addStudent, removeStudent, type StudentsState } from './students';
export { hideMsg, showMsg, type ShowMsgPayload } from './msg';
export type {
  Digit,
  DigitEntry,
  DigitSelection,
  ExerciseKey,
  LanguageCode,
  MessageRecord,
  MessageType,
  Mode,
  ProgramEntry,
  ProgramKey,
  StudentRecord,
  UserRecord,
} from './types';
export {
  changeAddNumbers,
  changeAddition10Column,
  changeAddition10Digits,
  changeAddition10Direction,
  changeAddition10NumberCount,
  changeAddition10ProblemCount,
  changeAddition10Speed,
  changeAdditionAndSubtractionAnswerLimit,
  changeAdditionAndSubtractionMaxDigit,
  changeAdditionAndSubtractionMinDigit,
  changeAdditionAndSubtractionNumberCount,
  changeAdditionAndSubtractionSpeed,
  changeAdditionAnswerLimit,
  changeAdditionMaxDigit,
  changeAdditionMinDigit,
  changeAdditionNumberCount,
  changeAdditionNumbers,
  changeAdditionSpeed,
  changeDivisionDividerDigit,
  changeDivisionDividerDigit2,
  changeDivisionProblemCount,
  changeDivisionSpeed,
  changeFingerProblemCount,
  changeFingerSpeed,
  changeFingerType,
  changeHumanCalendarFormat,
  changeHumanCalendarProblemCount,
  changeHumanCalendarSpeed,
  changeMultiplicationDirection,
  changeMultiplicationMultiplierDigit,
  changeMultiplicationMultiplierDigit2,
  changeMultiplicationNumbers,
  changeMultiplicationProblemCount,
  changeMultiplicationSpeed,
  changeSubNumbers,
  changeSubtractionAnswerLimit,
  changeSubtractionMaxDigit,
  changeSubtractionMinDigit,
  changeSubtractionNumberCount,
  changeSubtractionNumbers,
  changeSubtractionSpeed,
} from './exerciseSettings';
export {
  validateAddition,
  validateAdditionAndSubtraction,
  validateDivision,
  validateMultiplication,
  validateSubtraction,
} from './settingsValidators';
export type {
  Addition10Settings,
  AdditionAndSubtractionSettings,
  AdditionSettings,
  AnswerDirection,
  DateFormat,
  DivisionSettings,
  FingerHands,
  FingerSettings,
  HumanCalendarSettings,
  MultiplicationSettings,
  SettingsError,
  SubtractionSettings,
} from './exerciseSettings';
export type { PracticeEntry, PracticeRecord, SpentTimeState } from './spentTime';
export type {
  Addition10ExamRow,
  AdditionAndSubtractionExamRow,
  AdditionExamRow,
  DivisionExamRow,
  ExamState,
  HumanCalendarExamRow,
  MultiplicationExamRow,
  SubtractionExamRow,
} from './exam';
