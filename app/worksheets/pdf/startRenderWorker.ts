// The worksheet worker is a script of its own, which the worker reads itself when the first
// worksheet is drawn: the page neither carries nor parses its code before then.
import RenderWorker from './renderWorker?worker';

/** Starts the worksheet worker; a script it cannot read comes back as its error event. */
export function createRenderWorker(): Worker {
  return new RenderWorker();
}
