import { createSlice, type PayloadAction } from '@reduxjs/toolkit';
import { removeStorageItem } from './directStorage';
import { STORAGE_KEYS } from './storageKeys';
import type { UserRecord } from './types';

const signedOut: UserRecord = { id: '1', fullName: '', code: '', loggedIn: false };

export const userSlice = createSlice({
  name: 'user',
  initialState: signedOut,
  reducers: {
    // The record is taken as it comes: its fields depend on the kind of sign-in.
    changeUser: (_state, action: PayloadAction<UserRecord>) => ({ ...action.payload, loggedIn: true }),
    // The refresh token goes even when nobody is signed in, so no sign-in can be resumed.
    userLogout: () => {
      removeStorageItem(STORAGE_KEYS.refreshToken);
      return signedOut;
    },
  },
});

export const { changeUser, userLogout } = userSlice.actions;
