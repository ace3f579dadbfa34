import { act, screen } from '@testing-library/react';
import { useState } from 'react';
import { renderWithProviders } from '../../test/render';
import { ProblemTimer } from './ProblemTimer';
import { RunTimer } from './RunTimer';

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

type Timer = typeof ProblemTimer | typeof RunTimer;

/** A counter of three problems whose time-outs are logged; the test moves on with a button. */
function Harness({ Timer, speed, log }: { Timer: Timer; speed: number; log: number[] }) {
  const [counter, setCounter] = useState(0);
  return (
    <>
      <Timer counter={counter} problemCount={3} speed={speed} onTimeOut={() => log.push(Date.now())} />
      <button onClick={() => setCounter(counter + 1)}>next</button>
    </>
  );
}

function start(Timer: Timer, speed: number) {
  const log: number[] = [];
  const begin = Date.now();
  renderWithProviders(<Harness Timer={Timer} speed={speed} log={log} />, {
    preloadedState: { general: { exercise: null, program: null, sound: false, language: 'en-us', mode: 'student' } },
  });
  const at = (ms: number) => act(() => vi.advanceTimersByTime(ms - (Date.now() - begin)));
  const next = () => act(() => screen.getByRole('button', { name: 'next' }).click());
  return { log: () => log.map((time) => time - begin), at, next };
}

describe('time limits', () => {
  test.each<[string, Timer, number[]]>([
    ['ProblemTimer starts afresh for every problem', ProblemTimer, [2100]],
    ['RunTimer limits the whole run', RunTimer, [1000]],
  ])('%s', (_name, Timer, timeOuts) => {
    const timer = start(Timer, 1);
    timer.at(600);
    timer.next();
    timer.at(1100);
    timer.next();
    timer.at(2100);
    expect(timer.log()).toEqual(timeOuts);
  });

  test('ProblemTimer shows the count and a bar only on the current mark; without a limit no bar at all', () => {
    const timer = start(ProblemTimer, 1);
    timer.next();
    expect(screen.getByText('Problem: 2/3')).toBeInTheDocument();
    const marks = [...screen.getByTestId('progress-track').children];
    expect(marks.map((mark) => mark.getAttribute('role') ?? mark.getAttribute('data-done'))).toEqual([
      'true',
      'progressbar',
      'false',
    ]);
  });

  test.each<[string, Timer]>([
    ['ProblemTimer', ProblemTimer],
    ['RunTimer', RunTimer],
  ])('%s with no limit never times out', (_name, Timer) => {
    const timer = start(Timer, 0);
    timer.at(60_000);
    expect(screen.queryByRole('progressbar')).toBeNull();
    expect(timer.log()).toEqual([]);
  });
});
