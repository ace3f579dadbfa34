import { act, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import type { Mode } from '../../store';
import { renderWithProviders } from '../../test/render';
import { FingerClickPlayer } from './FingerClickPlayer';

vi.mock('../run/recordFinishedRun', () => ({ useRecordFinishedRun: () => () => undefined }));

afterEach(() => vi.restoreAllMocks());

const SUCCESS = 'rgb(9, 181, 164)';
const ERROR = 'rgb(255, 6, 111)';

async function start(problemCount: number) {
  // Every drawn number is 8 (1 + floor(0.075 × 99)).
  vi.spyOn(Math, 'random').mockReturnValue(0.075);
  vi.useFakeTimers();
  renderWithProviders(<FingerClickPlayer />, {
    preloadedState: {
      general: { exercise: 'fingerClick', program: null, sound: false, language: 'en-us', mode: 'student' as Mode },
      fingerSettings: { type: 'twoHand', problemCount, speed: 0 },
    },
  });
  for (let second = 0; second < 3; second += 1) act(() => vi.advanceTimersByTime(1000));
  vi.useRealTimers();
  return userEvent.setup();
}

const pressedFingers = () =>
  screen.getAllByRole('button', { pressed: true }).map((button) => button.getAttribute('aria-label'));

// A whole run in the page's DOM: slower than the default limit on a busy machine.
describe('FingerClickPlayer', { timeout: 20_000 }, () => {
  test('fingers pressed from an empty answer, then "ДАРААХ" records the value the hands show', async () => {
    const user = await start(3);
    expect(screen.getByRole('status')).toHaveTextContent('8');
    const seen = [];
    for (const finger of ['1', '4', '4', '5']) {
      await user.click(screen.getByRole('button', { name: finger }));
      seen.push(pressedFingers());
    }
    expect(seen).toEqual([['1'], ['4', '3', '2', '1'], ['3', '2', '1'], ['3', '2', '1', '5']]);

    await user.click(screen.getByRole('button', { name: 'ДАРААХ' }));
    expect(screen.queryAllByRole('button', { pressed: true })).toEqual([]);
    await user.click(screen.getByRole('button', { name: 'ДАРААХ' }));
    await user.click(screen.getByRole('button', { name: '10' }));
    await user.keyboard('{Enter}');
    expect(screen.getByText('Problem: 3/3')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'ДАРААХ' }));

    // Results: the given answer as hands, lit red when wrong; nothing pressed shows unlit hands.
    const rows = screen.getAllByRole('row').slice(1);
    const given = rows.map((row) => {
      const cell = within(row).getAllByRole('cell')[4];
      const glows = [...cell.querySelectorAll('[data-hand] [data-glow]')];
      const colours = glows.map((glow) => /rgb\([^)]*\)/.exec(getComputedStyle(glow).backgroundImage)?.[0]);
      return {
        verdict: cell.dataset.verdict,
        colours: [...new Set(colours)],
        glows: glows.map((glow) => `${glow.closest('[data-hand]')?.getAttribute('data-hand')} ${glow.getAttribute('data-glow')}`),
      };
    });
    expect(given).toEqual([
      { verdict: 'correct', colours: [SUCCESS], glows: ['right 2', 'right 3', 'right 4', 'right 5'] },
      { verdict: 'wrong', colours: [], glows: [] },
      { verdict: 'wrong', colours: [ERROR], glows: ['left 4'] },
    ]);
    expect(screen.getByText('Correct: 1')).toBeInTheDocument();
    expect(screen.getByText('Wrong: 2')).toBeInTheDocument();
  });
});
