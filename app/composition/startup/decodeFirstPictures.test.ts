import { decodeFirstPictures } from './decodeFirstPictures';

afterEach(() => vi.unstubAllGlobals());

test('decodes each preloaded picture and leaves the other preloads alone; a failure is kept quiet', async () => {
  const head = document.createElement('head');
  head.innerHTML = `
    <link rel="preload" href="/fonts/Rubik-Regular.ttf" as="font" type="font/ttf" crossorigin />
    <link rel="preload" href="/images/bg2.png" as="image" />
    <link rel="stylesheet" href="/css/global.css" />
    <link rel="preload" href="/images/broken.png" as="image" />`;
  const decoded: string[] = [];
  vi.stubGlobal(
    'Image',
    class {
      src = '';
      decode() {
        decoded.push(new URL(this.src).pathname);
        return this.src.endsWith('broken.png') ? Promise.reject(new Error('bad data')) : Promise.resolve();
      }
    },
  );
  const unhandled = vi.fn();
  process.on('unhandledRejection', unhandled);

  decodeFirstPictures(head);
  await new Promise((settled) => setTimeout(settled, 10));

  process.off('unhandledRejection', unhandled);
  expect(decoded).toEqual(['/images/bg2.png', '/images/broken.png']);
  expect(unhandled).not.toHaveBeenCalled();
});
