import { type ChildProcess, execFileSync, spawn } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { By, Key, until, type WebDriver } from 'selenium-webdriver';
import { afterAll, beforeAll, describe, expect, inject, it, vi } from 'vitest';
import { desktopOf } from './desktop';
import { drawnProgramForTheBlock } from './hostRun';

const display = inject('display');
const { xdotool } = desktopOf(display);

const allDigits = [1, 2, 3, 4, 5, 6, 7, 8, 9].map((value) => ({ value, selected: true }));

/** A teacher's live exam of addition, its one row of ten five-digit numbers at 6 s each playing. */
async function playLiveExam(driver: WebDriver) {
  const general = { exercise: 'addition', program: null, sound: false, language: 'mn-mn', mode: 'teacher' };
  const user = { id: 't-1', fullName: 'Оюун Дорж', loggedIn: true };
  const row = { numberCount: 10, minDigit: 5, maxDigit: 5, speed: 6, numbers: allDigits };
  const exam = {
    additionSettings: [row],
    subtractionSettings: [row],
    additionAndSubtractionSettings: [
      { numberCount: 5, minDigit: 1, maxDigit: 5, speed: 1, subNumbers: allDigits, addNumbers: allDigits },
    ],
    multiplicationSettings: [{ problemCount: 5, multiplierDigit: 4, multiplierDigit2: 4, numbers: allDigits }],
    divisionSettings: [{ problemCount: 5, dividerDigit: 4, dividerDigit2: 2 }],
    addition10Settings: [{ problemCount: 5, digits: 10, numberCount: 10 }],
    humanCalendarSettings: [{ problemCount: 10, format: 'YYYY-MM-DD' }],
  };
  const stored: Record<string, string> = { _persist: '{"version":4,"rehydrated":true}' };
  for (const [name, slice] of Object.entries({ general, user, exam })) stored[name] = JSON.stringify(slice);
  await driver.executeScript(
    'localStorage.setItem("persist:zintaro-math", arguments[0]); location.assign("/teacher/exam")',
    JSON.stringify(stored),
  );
  await driver.wait(until.urlContains('/teacher/exam'), 20_000);
  await (await button(driver, 'Эхлүүлэх')).click();
  await (await driver.wait(until.elementLocated(By.xpath('//button[contains(., "сек")]')), 10_000)).click();
  // Every number drawn from now on, with its face.
  await driver.executeScript(`
    window.faces = [];
    const fillText = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function (...args) {
      window.faces.push(this.font);
      return fillText.apply(this, args);
    };`);
}

const button = (driver: WebDriver, text: string) =>
  driver.wait(until.elementLocated(By.xpath(`//button[normalize-space()="${text}"]`)), 20_000);

interface Layout {
  fullScreen: boolean;
  page: number[];
  screen: number[];
  canvas: number[] | null;
  /** The face size of the last number drawn. */
  facePx: number | null;
}

const layout = (driver: WebDriver) =>
  driver.executeScript<Layout>(`
    const canvas = document.querySelector('canvas[aria-label="flashed number"]');
    const box = canvas && canvas.getBoundingClientRect();
    const face = window.faces.at(-1);
    return {
      fullScreen: document.fullscreenElement === document.documentElement,
      page: [innerWidth, innerHeight],
      screen: [screen.width, screen.height],
      canvas: box && [box.left, box.top, box.width, box.height],
      facePx: face ? Number(/(\\d+)px/.exec(face)[1]) : null,
    };`);

/** Waits until the page's layout passes `check`; gives that layout. */
async function layoutWhen(driver: WebDriver, what: string, check: (seen: Layout) => boolean): Promise<Layout> {
  let seen: Layout | undefined;
  await driver.wait(async () => check((seen = await layout(driver))), 15_000, what);
  return seen!;
}

/** The program window's place and size on the X display: "x,y wxh". */
function windowOnDisplay(): string {
  const [window] = xdotool('search', '--onlyvisible', '--name', 'ZinTaro').split('\n');
  const shown = xdotool('getwindowgeometry', window);
  return `${/Position: (\d+,\d+)/.exec(shown)![1]} ${/Geometry: (\d+x\d+)/.exec(shown)![1]}`;
}

describe('the live exam on a projector, in the real host', () => {
  // WebKitGTK makes its window full screen through the window manager, as on a desktop.
  let windowManager: ChildProcess;
  beforeAll(async () => {
    windowManager = spawn('openbox', [], { env: { ...process.env, DISPLAY: display }, stdio: 'ignore' });
    await vi.waitFor(
      () => {
        const supported = execFileSync('xprop', ['-display', display, '-root', '_NET_SUPPORTED']).toString();
        if (!supported.includes('_NET_WM_STATE_FULLSCREEN')) throw new Error('no window manager yet');
      },
      { timeout: 15_000, interval: 100 },
    );
  });
  afterAll(() => {
    windowManager?.kill();
  });
  const program = drawnProgramForTheBlock(display);

  it('the button puts the window on the whole screen, the numbers fill it, and Escape gives the window back', async () => {
    const { driver } = program.run;
    await playLiveExam(driver);
    const before = windowOnDisplay();

    await (await button(driver, 'Бүтэн дэлгэц')).click();
    const full = await layoutWhen(
      driver,
      'a full-screen page as large as the screen',
      (seen) => seen.fullScreen && seen.page.join() === seen.screen.join(),
    );
    expect(windowOnDisplay()).toBe(`0,0 ${full.screen.join('x')}`);
    await button(driver, 'Бүтэн дэлгэцээс гарах');

    // The numbers: the canvas covers the screen, and they are drawn far above 250 px.
    const flashing = await layoutWhen(driver, 'numbers drawn on the screen', (seen) => seen.facePx !== null);
    expect(flashing.canvas).toEqual([0, 0, ...full.screen]);
    expect(flashing.facePx).toBeGreaterThan(250);
    // A picture of the screen to look at.
    execFileSync('import', ['-display', display, '-window', 'root', join(tmpdir(), 'zintaro-live-exam-full-screen.png')]);

    await driver.actions().sendKeys(Key.ESCAPE).perform();
    await layoutWhen(
      driver,
      'the window again, the number drawn at 250 px',
      (seen) => !seen.fullScreen && seen.facePx === 250,
    );
    await button(driver, 'Бүтэн дэлгэц');
    await expect.poll(windowOnDisplay, { timeout: 15_000 }).toBe(before);
  });
});
