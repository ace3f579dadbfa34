import { invoke, windowLabel } from './bridge';

export interface FileFilter {
  name: string;
  /** Without the dot: "pdf". */
  extensions: string[];
}

export interface SaveDialogOptions {
  /** A folder to start in, or a file to propose; a relative path lies in the download folder. */
  defaultPath?: string;
  filters?: FileFilter[];
}

/** The system's save dialog: the chosen file's full path, or null when the user cancels. */
export function saveDialog(options: SaveDialogOptions): Promise<string | null> {
  return invoke<string | null>('Dialog', { cmd: 'saveDialog', options });
}

// Binary strings are built in slices: one call with millions of arguments overflows the stack.
function toBase64(bytes: Uint8Array): string {
  const slice = 0x8000;
  let binary = '';
  for (let start = 0; start < bytes.length; start += slice) {
    binary += String.fromCharCode(...bytes.subarray(start, start + slice));
  }
  return btoa(binary);
}

/**
 * Replaces the file at `path` with `contents`. The host writes only files its save dialog
 * returned in this run; the bytes travel as Base64.
 */
export async function writeFile(path: string, contents: Uint8Array): Promise<void> {
  await invoke<null>('Fs', { cmd: 'writeFile', path, contents: toBase64(contents) });
}

/** Starts the program again with the same arguments; this page ends, so it never settles. */
export function relaunch(): Promise<never> {
  return invoke<never>('Process', { cmd: 'relaunch' });
}

export type AttentionKind = 'Critical' | 'Informational';

/** Asks for the user's attention until the window comes to the front; null stops asking. */
export async function requestAttention(kind: AttentionKind | null = 'Critical'): Promise<void> {
  await invoke<null>('Window', {
    cmd: 'manage',
    data: {
      label: windowLabel,
      cmd: { type: 'requestUserAttention', payload: kind === null ? null : { type: kind } },
    },
  });
}
