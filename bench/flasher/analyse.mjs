// Reads a flash trace against the display's own frame grid: for every number after the first, the
// frame the schedule names is the second display frame whose clock reading lies in its period.

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

export function analyse({ speed, count, start, frames, draws }) {
  const period = speed * 1000;
  const first = frames[0].stamp;
  const intervals = frames.slice(1).map((frame, index) => frame.stamp - frames[index].stamp);
  const frameMs = median(intervals);
  const latencies = frames.map((frame) => frame.clock - frame.stamp);
  const latency = median(latencies);
  // Display frame number (1 = the first frame after the start) of each recorded frame.
  const displayFrame = frames.map((frame) => 1 + Math.round((frame.stamp - first) / frameMs));
  // The clock reading a frame would have on an undisturbed display.
  const idealClock = (frameNumber) => first + (frameNumber - 1) * frameMs + latency;

  let onFrame = 1; // the first number is drawn at the start, by definition on its frame
  let offFrame = 0;
  let lost = 0;
  const misses = [];
  for (let index = 1; index < count; index += 1) {
    let periodFirst = 1;
    while (idealClock(periodFirst) - start < index * period) periodFirst += 1;
    const named = periodFirst + 1;
    const draw = draws.find((entry) => entry.index === index);
    if (!draw) {
      lost += 1;
      misses.push({ index, named, drawn: null });
    } else if (displayFrame[draw.frame - 1] === named) {
      onFrame += 1;
    } else {
      offFrame += 1;
      misses.push({ index, named, drawn: displayFrame[draw.frame - 1] });
    }
  }
  const skipped = intervals.reduce((sum, interval) => sum + Math.max(0, Math.round(interval / frameMs) - 1), 0);
  return {
    speed,
    count,
    onFrame,
    offFrame,
    lost,
    misses,
    frames: frames.length,
    frameMs,
    skippedFrames: skipped,
    longestIntervalMs: Math.max(...intervals),
    clockLatencyMs: { median: latency, max: Math.max(...latencies) },
    longestDrawMs: Math.max(...draws.map((draw) => draw.drawMs)),
  };
}
