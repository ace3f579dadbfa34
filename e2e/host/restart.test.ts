import { afterAll, beforeAll, describe, expect, inject, it } from 'vitest';
import { By } from 'selenium-webdriver';
import en from '../../app/i18n/catalogues/en-us.json';
import {
  appDrawn,
  buttonTexts,
  type HostRun,
  launchHost,
  makeProfile,
  type Profile,
} from './hostRun';

const display = inject('display');

describe('closing and starting the program again', () => {
  let profile: Profile;
  const runs: HostRun[] = [];
  const start = async () => {
    const run = await launchHost(profile, display);
    runs.push(run);
    await appDrawn(run.driver);
    return run;
  };

  beforeAll(async () => {
    profile = await makeProfile();
  });
  afterAll(async () => {
    for (const run of runs) await run.stop();
    await profile?.remove();
  });

  it('ends the process with exit code 0 when the window closes', async () => {
    const run = await start();
    await run.driver.findElement(By.css('[aria-haspopup="listbox"]')).click();
    const english = By.xpath('//*[@role="option"][normalize-space()="English"]');
    await run.driver.findElement(english).click();
    await run.driver.wait(async () => (await buttonTexts(run.driver)).includes(en.student), 5_000);

    await run.driver.close();
    expect(await run.exit).toEqual({ code: 0, signal: null });
  });

  it('comes back in the language chosen before', async () => {
    const run = await start();
    expect(await buttonTexts(run.driver)).toContain(en.student);
    expect(await run.driver.executeScript('return localStorage.getItem("language")')).toBe('en-us');
  });
});
