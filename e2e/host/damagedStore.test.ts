import { afterAll, beforeAll, describe, expect, inject, it } from 'vitest';
import mn from '../../app/i18n/catalogues/mn-mn.json';
import { appDrawn, buttonTexts, type HostRun, launchHost, makeProfile, type Profile } from './hostRun';

const display = inject('display');

// Members of the stored state as a damaged or outdated store may hold them.
const damaged = {
  general: 'null',
  user: 'null',
  msg: '{"type":"error"}',
  students: '{}',
  todaySpentTime: '{"s1":{"2025-03-09":{"addition":null}}}',
  _persist: '{"version":4,"rehydrated":true}',
};

describe('a start on a damaged store', () => {
  let profile: Profile;
  const runs: HostRun[] = [];

  beforeAll(async () => {
    profile = await makeProfile();
  });
  afterAll(async () => {
    for (const run of runs) await run.stop();
    await profile?.remove();
  });

  it("shows the mode chooser when the web view's own storage holds damaged values", async () => {
    const first = await launchHost(profile, display);
    runs.push(first);
    await appDrawn(first.driver);
    await first.driver.executeScript(
      'localStorage.setItem("persist:zintaro-math", arguments[0])',
      JSON.stringify(damaged),
    );
    await first.driver.close();
    expect(await first.exit).toEqual({ code: 0, signal: null });

    const second = await launchHost(profile, display);
    runs.push(second);
    await appDrawn(second.driver);
    expect(await buttonTexts(second.driver)).toContain(mn.student);
  });
});
