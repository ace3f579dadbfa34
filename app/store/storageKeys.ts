/** Keys of the web view's local storage, as they are stored. */
export const STORAGE_KEYS = {
  persist: 'persist:zintaro-math',
  language: 'language',
  refreshToken: 'refreshToken',
  studentTokens: 'studentTokens',
} as const;
