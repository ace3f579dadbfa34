// Removals of students on their way to the server. Counted here rather than in a screen, so the
// students list stays closed to clicks while one runs, even when it is left and opened again.
import { useSyncExternalStore } from 'react';

let running = 0;
const listeners = new Set<() => void>();

function changeRunning(by: number): void {
  running += by;
  listeners.forEach((listener) => listener());
}

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/** Counts `removal` as running until it settles. */
export async function asRemoval<T>(removal: () => Promise<T>): Promise<T> {
  changeRunning(1);
  try {
    return await removal();
  } finally {
    changeRunning(-1);
  }
}

export function useRemovalRunning(): boolean {
  return useSyncExternalStore(subscribe, () => running > 0);
}
