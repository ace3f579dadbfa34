// Reads a flash trace against the display's own frame grid: for every number after the first, the
// frame the schedule names is the second display frame that begins inside the number's period.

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

export function analyse({ speed, count, start, frames, draws }) {
  const period = speed * 1000;
  const intervals = frames.slice(1).map((time, index) => time - frames[index]);
  const typical = median(intervals);
  // Display frame number of each recorded frame (1 = the first frame after the start): each gap is
  // a whole number of display frames, so a skipped frame still advances the count.
  const displayFrame = [1];
  for (const interval of intervals) displayFrame.push(displayFrame.at(-1) + Math.max(1, Math.round(interval / typical)));
  // The display's own grid, fitted over the whole run so that it does not drift.
  const grid = fitLine(displayFrame, frames);
  const frameTime = (frameNumber) => grid.intercept + grid.slope * frameNumber;
  const shown = new Set(displayFrame);
  const skippedNear = (from, to) => {
    for (let number = Math.max(1, from); number <= to; number += 1) if (!shown.has(number)) return true;
    return false;
  };

  let onFrame = 1; // the first number is drawn at the start, by definition on its frame
  let offFrame = 0;
  let lost = 0;
  const misses = [];
  for (let index = 1; index < count; index += 1) {
    let periodFirst = 1;
    while (frameTime(periodFirst) - start < index * period) periodFirst += 1;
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
