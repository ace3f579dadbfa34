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
export type * from './types';
export type * from './exerciseSettings';
export type * from './spentTime';
export type * from './exam';
