/**
 * Resolves on a later turn of the event loop, after whatever input and drawing is waiting. A
 * message, unlike a zero timer, is not held back 4 ms when such turns follow one another.
 */
export function nextTurn(): Promise<void> {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      resolve();
    };
    channel.port2.postMessage(null);
  });
}
