// The few keys written outside the persisted value. Local storage that cannot be used must not
// break the action that writes them: the store then simply works in memory.

export function writeStorageItem(key: string, value: string): void {
  try {
    localStorage.setItem(key, value);
  } catch (error) {
    console.warn(`local storage: cannot write "${key}"`, error);
  }
}

export function removeStorageItem(key: string): void {
  try {
    localStorage.removeItem(key);
  } catch (error) {
    console.warn(`local storage: cannot remove "${key}"`, error);
  }
}
