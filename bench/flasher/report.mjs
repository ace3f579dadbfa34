// Prints the flash traces as one table and keeps them with their analysis in build/bench/flasher.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { analyse } from './analyse.mjs';
import { out } from './bundle.mjs';

export function report(where, name, traces, options) {
  const results = traces.map((trace) => analyse(trace, options));
  mkdirSync(out, { recursive: true });
  writeFileSync(join(out, `${name}-traces.json`), JSON.stringify(traces));
  writeFileSync(join(out, `${name}-result.json`), JSON.stringify(results, null, 2));
  console.log(`flasher frame trace (${where})`);
  console.log(
    'speed  numbers  on named frame  off frame  lost  frames  frame ms  skipped frames  longest gap ms  longest draw ms',
  );
  for (const r of results) {
    console.log(
      [
        `${r.speed} s`.padEnd(6),
        String(r.count).padStart(7),
        String(r.onFrame).padStart(15),
        String(r.offFrame).padStart(10),
        String(r.lost).padStart(5),
        String(r.frames).padStart(7),
        r.frameMs.toFixed(2).padStart(9),
        String(r.skippedFrames).padStart(15),
        r.longestIntervalMs.toFixed(1).padStart(15),
        r.longestDrawMs.toFixed(2).padStart(16),
      ].join(' '),
    );
    console.log(`  off frame or lost with no skipped display frame near it: ${r.unexplainedMisses}`);
    for (const miss of r.misses) {
      const cause = miss.skippedFrameNear ? 'a display frame was skipped there' : 'no skipped frame there';
      console.log(`  number ${miss.index}: named frame ${miss.named}, drawn ${miss.drawn ?? 'never'} (${cause})`);
    }
  }
  console.log(`details: ${join(out, `${name}-result.json`)}`);
}
