import { createSlice, type PayloadAction } from '@reduxjs/toolkit';
import type { MessageRecord } from './types';

export type ShowMsgPayload = Omit<MessageRecord, 'open'>;

const initialState: MessageRecord = { type: 'error', desc: '', open: false };

export const msgSlice = createSlice({
  name: 'msg',
  initialState,
  reducers: {
    // A new message replaces the old one whole, so a stale navigateTo never survives.
    showMsg: (_state, action: PayloadAction<ShowMsgPayload>) => ({ ...action.payload, open: true }),
    hideMsg(state) {
      state.open = false;
    },
  },
});

export const { showMsg, hideMsg } = msgSlice.actions;
