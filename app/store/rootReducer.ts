import { combineReducers } from '@reduxjs/toolkit';
import { examSlice } from './exam';
import {
  addition10SettingsSlice,
  additionAndSubtractionSettingsSlice,
  additionSettingsSlice,
  divisionSettingsSlice,
  fingerSettingsSlice,
  humanCalendarSettingsSlice,
  multiplicationSettingsSlice,
  subtractionSettingsSlice,
} from './exerciseSettings';
import { generalSlice } from './general';
import { msgSlice } from './msg';
import { todaySpentTimeSlice, totalSpentTimeSlice } from './spentTime';
import { studentsSlice } from './students';
import { userSlice } from './user';

// The order of the slices is the order of the members of the stored value.
export const rootReducer = combineReducers({
  general: generalSlice.reducer,
  user: userSlice.reducer,
  students: studentsSlice.reducer,
  msg: msgSlice.reducer,
  fingerSettings: fingerSettingsSlice.reducer,
  additionSettings: additionSettingsSlice.reducer,
  subtractionSettings: subtractionSettingsSlice.reducer,
  additionAndSubtractionSettings: additionAndSubtractionSettingsSlice.reducer,
  multiplicationSettings: multiplicationSettingsSlice.reducer,
  divisionSettings: divisionSettingsSlice.reducer,
  addition10Settings: addition10SettingsSlice.reducer,
  humanCalendarSettings: humanCalendarSettingsSlice.reducer,
  todaySpentTime: todaySpentTimeSlice.reducer,
  totalSpentTime: totalSpentTimeSlice.reducer,
  exam: examSlice.reducer,
});

/** The fifteen slices, without the persistence marker. */
export type SlicesState = ReturnType<typeof rootReducer>;
