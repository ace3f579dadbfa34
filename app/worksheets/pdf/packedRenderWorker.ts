// The worker's code rides in the application's one script packed (gzip, then Base64): the page
// parses a quarter of its bytes at start-up, and it is unpacked when the first worksheet is drawn.
import packedSource from './renderWorker?packed-worker';

/** Starts the worksheet worker; fails when its code cannot be unpacked. */
export async function createRenderWorker(): Promise<Worker> {
  const packed = Uint8Array.from(atob(packedSource), (character) => character.charCodeAt(0));
  const unpacked = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
  const code = await new Response(unpacked).blob();
  // The worker gives its address back itself, once it has been read.
  const address = URL.createObjectURL(
    new Blob(['URL.revokeObjectURL(import.meta.url);\n', code], { type: 'text/javascript' }),
  );
  return new Worker(address, { type: 'module' });
}
