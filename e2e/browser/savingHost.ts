import type { Page } from '@playwright/test';

export interface SavedFile {
  /** The options the page gave its save dialog. */
  readonly dialog: { defaultPath: string };
  readonly path: string;
  readonly bytes: Buffer;
}

export interface SavingHost {
  /** The next file the page writes, in the order they are written. */
  nextSaved(): Promise<SavedFile>;
}

/**
 * Stands in for the program around the page: its save dialog answers `chosen`, and every file the
 * page writes there reaches the test. The start's event subscriptions are answered, any other
 * command refused.
 */
export async function installSavingHost(page: Page, chosen = '/documents/chosen.pdf'): Promise<SavingHost> {
  const written: SavedFile[] = [];
  const waiting: ((file: SavedFile) => void)[] = [];
  let dialog: SavedFile['dialog'];
  await page.exposeFunction('e2eSaveDialog', (options: SavedFile['dialog']) => {
    dialog = options;
    return chosen;
  });
  await page.exposeFunction('e2eWriteFile', (path: string, contents: string) => {
    const file = { dialog, path, bytes: Buffer.from(contents, 'base64') };
    const waiter = waiting.shift();
    if (waiter) waiter(file);
    else written.push(file);
  });
  await page.addInitScript(() => {
    type Call = { callback: number; error: number; module: string; message: Record<string, string> };
    const page = window as unknown as Record<string, (...values: unknown[]) => Promise<unknown>>;
    const answer = (id: number, value: unknown) => setTimeout(() => page[`_${id}`]?.(value), 0);
    let listeners = 0;
    Object.assign(window, {
      __ZINTARO__: {
        windowLabel: 'main',
        windowLabels: ['main'],
        invoke({ callback, error, module, message }: Call) {
          const command = `${module}.${message.cmd}`;
          if (command === 'Dialog.saveDialog') {
            void page.e2eSaveDialog(message.options).then((path) => answer(callback, path));
          } else if (command === 'Fs.writeFile') {
            void page.e2eWriteFile(message.path, message.contents).then(() => answer(callback, null));
          } else if (command === 'Event.listen') {
            answer(callback, ++listeners);
          } else if (command === 'Event.unlisten') {
            answer(callback, null);
          } else if (command !== 'Event.emit') {
            answer(error, `no ${command} in this test`);
          }
        },
      },
    });
  });
  return {
    nextSaved: () => {
      const file = written.shift();
      return file ? Promise.resolve(file) : new Promise((resolve) => waiting.push(resolve));
    },
  };
}
