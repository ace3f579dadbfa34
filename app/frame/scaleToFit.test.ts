import { MIN_SCALE, scaleToFit } from './scaleToFit';

describe('scaleToFit', () => {
  test.each([
    // window w x h, header, canvas w x h, expected scale and anchor
    { w: 1080, h: 780, header: 60, cw: 1080, ch: 720, scale: 1, anchor: 'center' },
    { w: 540, h: 780, header: 60, cw: 1080, ch: 720, scale: 0.5, anchor: 'center' },
    { w: 1080, h: 420, header: 60, cw: 1080, ch: 720, scale: 0.5, anchor: 'top' },
    { w: 540, h: 720, header: 60, cw: 1080, ch: 720, scale: 0.5, anchor: 'top' },
    { w: 2160, h: 1500, header: 60, cw: 1080, ch: 720, scale: 2, anchor: 'center' },
    // content that made the canvas taller than the minimum is fitted by its real height
    { w: 1920, h: 1060, header: 60, cw: 1080, ch: 1000, scale: 1, anchor: 'center' },
    // no room below the header, or no window at all: the smallest factor, never zero or mirrored
    { w: 800, h: 50, header: 60, cw: 1080, ch: 720, scale: MIN_SCALE, anchor: 'top' },
    { w: 800, h: 60, header: 60, cw: 1080, ch: 720, scale: MIN_SCALE, anchor: 'top' },
    { w: 0, h: 0, header: 0, cw: 1080, ch: 720, scale: MIN_SCALE, anchor: 'top' },
  ])('$w x $h with a $header px header, canvas $cw x $ch', ({ w, h, header, cw, ch, scale, anchor }) => {
    expect(
      scaleToFit({
        windowWidth: w,
        windowHeight: h,
        headerHeight: header,
        canvasWidth: cw,
        canvasHeight: ch,
      }),
    ).toEqual({ scale, anchor });
  });
});
