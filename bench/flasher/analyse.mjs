// Reads a flash trace against the display's frame grid: for every number after the first, the
// frame the schedule names is the second display frame that begins inside the number's period.
// Two grids: a display with a steady refresh (Chromium's) is fitted with one line over the whole
// run; a frame source without one (WebKitGTK under Xvfb: a timer, each callback stamped with its
// own time to the millisecond) is its recorded frames, with the frames a gap skipped in between.

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

/** Least-squares line through (x, y) points: y = intercept + slope * x. */
function fitLine(xs, ys) {
  const n = xs.length;
  const meanX = xs.reduce((a, b) => a + b, 0) / n;
  const meanY = ys.reduce((a, b) => a + b, 0) / n;
  let sxy = 0;
  let sxx = 0;
  for (let i = 0; i < n; i += 1) {
    sxy += (xs[i] - meanX) * (ys[i] - meanY);
    sxx += (xs[i] - meanX) ** 2;
  }
  const slope = sxy / sxx;
  return { slope, intercept: meanY - slope * meanX };
}

export function analyse({ speed, count, start, frames, draws }, { grid: gridKind = 'fitted' } = {}) {
  const period = speed * 1000;
  const intervals = frames.slice(1).map((time, index) => time - frames[index]);
  const typical = median(intervals);
  // Display frame number of each recorded frame (1 = the first frame after the start): each gap is
  // a whole number of display frames, so a skipped frame still advances the count.
  const displayFrame = [1];
  for (const interval of intervals) displayFrame.push(displayFrame.at(-1) + Math.max(1, Math.round(interval / typical)));
  // The display's own grid, fitted over the whole run so that it does not drift.
  const grid = fitLine(displayFrame, frames);
  const recordedAt = new Map(displayFrame.map((frameNumber, index) => [frameNumber, index]));
  const recordedTime = (frameNumber) => {
    if (recordedAt.has(frameNumber)) return frames[recordedAt.get(frameNumber)];
    // A skipped frame lies evenly between the recorded frames around it.
    let before = frameNumber - 1;
    while (!recordedAt.has(before)) before -= 1;
    let after = frameNumber + 1;
    while (!recordedAt.has(after) && after <= displayFrame.at(-1)) after += 1;
    if (!recordedAt.has(after)) return frames.at(-1) + (frameNumber - displayFrame.at(-1)) * typical;
    const [from, to] = [frames[recordedAt.get(before)], frames[recordedAt.get(after)]];
    return from + ((to - from) * (frameNumber - before)) / (after - before);
  };
  const frameTime =
    gridKind === 'recorded' ? recordedTime : (frameNumber) => grid.intercept + grid.slope * frameNumber;
  const shown = new Set(displayFrame);
  const skippedNear = (from, to) => {
    for (let number = Math.max(1, from); number <= to; number += 1) if (!shown.has(number)) return true;
    return false;
  };

  let onFrame = 1; // the first number is drawn at the start, by definition on its frame
  let offFrame = 0;
  let lost = 0;
  const misses = [];
  // Period starts are summed as the schedule sums them (w + P), so that a frame stamped on the very
  // millisecond a period starts falls on the same side of it.
  let periodStart = start;
  for (let index = 1; index < count; index += 1) {
    periodStart += period;
    let periodFirst = 1;
    while (frameTime(periodFirst) - periodStart < 0) periodFirst += 1;
    const named = periodFirst + 1;
    const draw = draws.find((entry) => entry.index === index);
    const drawn = draw ? displayFrame[draw.frame - 1] : null;
    if (drawn === named) {
      onFrame += 1;
      continue;
    }
    if (drawn === null) lost += 1;
    else offFrame += 1;
    misses.push({ index, named, drawn, skippedFrameNear: skippedNear(named - 2, Math.max(named, drawn ?? named)) });
  }
  return {
    speed,
    count,
    onFrame,
    offFrame,
    lost,
    misses,
    unexplainedMisses: misses.filter((miss) => !miss.skippedFrameNear).length,
    frames: frames.length,
    frameMs: grid.slope,
    skippedFrames: displayFrame.at(-1) - frames.length,
    longestIntervalMs: Math.max(...intervals),
    longestDrawMs: Math.max(...draws.map((draw) => draw.drawMs)),
  };
}
