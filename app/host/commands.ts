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

/**
 * The engine's own Base64 writer where it has one (WebKit has, and it takes a few milliseconds for
 * megabytes), otherwise the bytes read back as a data address; both run in native code.
 */
async function toBase64(bytes: Uint8Array): Promise<string> {
  const native = (bytes as Uint8Array & { toBase64?: () => string }).toBase64;
  if (typeof native === 'function') return native.call(bytes);
  const address = await new Promise<string>((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(reader.result as string);
    reader.onerror = () => reject(reader.error ?? new Error('the bytes could not be read'));
    reader.readAsDataURL(new Blob([bytes as Uint8Array<ArrayBuffer>]));
  });
  return address.slice(address.indexOf(',') + 1);
}

/**
 * Replaces the file at `path` with `contents`. The host writes only files its save dialog
 * returned in this run; the bytes travel as Base64.
 */
export async function writeFile(path: string, contents: Uint8Array): Promise<void> {
  await invoke<null>('Fs', { cmd: 'writeFile', path, contents: await toBase64(contents) });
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
