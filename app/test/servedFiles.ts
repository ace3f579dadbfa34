import { readFileSync } from 'node:fs';
import { join } from 'node:path';

/** A file as the assets build serves it to the application ("/fonts/Rubik-Regular.ttf"). */
export function servedFile(path: string): Uint8Array<ArrayBuffer> {
  // A plain Uint8Array, as a fetch in the page gives it.
  return new Uint8Array(readFileSync(join(import.meta.dirname, '../../build/public', path)));
}

/**
 * Answers the page's fetches of the application's own files from the assets build; a path in
 * `missing` answers 404. Undo with vi.unstubAllGlobals().
 */
export function serveAppFiles(missing: readonly string[] = []): void {
  vi.stubGlobal(
    'fetch',
    vi.fn(async (path: string) =>
      missing.includes(path) ? new Response(null, { status: 404 }) : new Response(servedFile(path)),
    ),
  );
}
