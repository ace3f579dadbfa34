// The desktop around the host under Xvfb: xdotool, and the system's save dialog answered as a
// user would answer it.
import { execFileSync } from 'node:child_process';
import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import type { Profile } from './hostRun';

export interface SaveDialogAnswer {
  /** A path typed over the proposal; the proposal is kept when absent. */
  type?: string;
  key: 'Return' | 'Escape';
}

export function desktopOf(display: string) {
  /** Runs xdotool on the test display; its output, trimmed. */
  const xdotool = (...args: string[]) =>
    execFileSync('xdotool', args, { env: { ...process.env, DISPLAY: display }, timeout: 15_000 })
      .toString()
      .trim();

  /** Waits for the save dialog, then types a path or keeps the proposal, and presses the key. */
  const answerSaveDialog = (answer: SaveDialogAnswer) => {
    const [dialog] = xdotool('search', '--sync', '--onlyvisible', '--name', '^Save As$').split('\n');
    xdotool('windowfocus', '--sync', dialog);
    if (answer.type !== undefined) {
      xdotool('key', 'ctrl+a');
      xdotool('type', '--delay', '20', answer.type);
    }
    xdotool('key', answer.key);
  };

  return { xdotool, answerSaveDialog };
}

/**
 * Gives the profile a download folder that GTK knows, and GTK's own texts in English so the
 * dialog is found by its title. Call before the host starts; returns the folder.
 */
export async function withDownloadFolder(profile: Profile): Promise<string> {
  profile.env.LC_ALL = 'C.UTF-8';
  const downloads = join(profile.home, 'Downloads');
  await mkdir(downloads);
  await writeFile(join(profile.home, '.config/user-dirs.dirs'), 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n');
  return downloads;
}
