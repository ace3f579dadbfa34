import { act, fireEvent, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import type { HumanCalendarSettings, Mode } from '../../store';
import { renderWithProviders } from '../../test/render';
import { CalendarPlayer } from './CalendarPlayer';

vi.mock('../run/recordFinishedRun', () => ({ useRecordFinishedRun: () => () => undefined }));

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

function start(settings: Partial<HumanCalendarSettings> = {}) {
  renderWithProviders(<CalendarPlayer />, {
    preloadedState: {
      general: { exercise: 'humanCalendar', program: null, sound: false, language: 'en-us', mode: 'student' as Mode },
      humanCalendarSettings: { problemCount: 10, format: 'YYYY-MM-DD', speed: 0, ...settings },
    },
  });
  // The countdown sets each second's timer after the previous count has rendered.
  for (let second = 0; second < 3; second += 1) act(() => vi.advanceTimersByTime(1000));
}

const shownDate = () => screen.getByRole('status').textContent ?? '';
const counter = () => screen.getByText(/^Problem: /).textContent;

/** ISO weekday of "YYYY-MM-DD" from the platform's own calendar. */
function weekdayOf(date: string): number {
  const [year, month, day] = date.split('-').map(Number);
  const at = new Date(0);
  at.setUTCFullYear(year, month - 1, day);
  return at.getUTCDay() || 7;
}

function givenAnswers() {
  return screen
    .getAllByRole('row')
    .slice(1)
    .map((row) => within(row).getAllByRole('cell')[4].textContent);
}

// Whole runs in the page's DOM: slower than the default limit on a busy machine.
describe('CalendarPlayer keys', { timeout: 20_000 }, () => {
  test('the keys 1 to 7 answer with their weekday; 8, 9, 0 and every other key do nothing', () => {
    start();
    const pressed = ['1', '2', '3', '4', '5', '6', '7', '1', '2', '7'];
    let correct = 0;
    for (const [index, key] of pressed.entries()) {
      const date = shownDate();
      for (const ignored of ['8', '9', '0', 'a', 'Enter', ' ', 'F1']) fireEvent.keyDown(window, { key: ignored });
      expect([shownDate(), counter()]).toEqual([date, `Problem: ${index + 1}/10`]);
      if (weekdayOf(date) === Number(key)) correct += 1;
      fireEvent.keyDown(window, { key });
    }
    expect(givenAnswers()).toEqual([
      'monday',
      'tuesday',
      'wednesday',
      'thursday',
      'friday',
      'saturday',
      'sunday',
      'monday',
      'tuesday',
      'sunday',
    ]);
    expect(screen.getByText(`Correct: ${correct}`)).toBeInTheDocument();
    expect(screen.getByText(`Wrong: ${10 - correct}`)).toBeInTheDocument();
  });

  test('a clicked weekday answers once: Enter and Space do not press it again', async () => {
    start();
    vi.useRealTimers();
    const user = userEvent.setup();
    await user.click(screen.getByRole('button', { name: 'Wednesday' }));
    await user.keyboard('{Enter}{ }');
    expect(counter()).toBe('Problem: 2/10');
  });

  test('with the one-minute limit the run ends after 60 s; the rest stay unanswered and wrong', () => {
    start({ speed: 60 });
    fireEvent.keyDown(window, { key: '3' });
    act(() => vi.advanceTimersByTime(59_000));
    expect(counter()).toBe('Problem: 2/10');
    act(() => vi.advanceTimersByTime(1_000));
    expect(givenAnswers()).toEqual(['wednesday', ...Array(9).fill('-')]);
    expect(screen.getByText(/^Wrong: (9|10)$/)).toBeInTheDocument();
  });

  test('dates are shown day first in the format DD-MM-YYYY', () => {
    start({ format: 'DD-MM-YYYY' });
    expect(shownDate()).toMatch(/^\d\d-\d\d-\d{4}$/);
    const [day, month, year] = shownDate().split('-').map(Number);
    expect(year).toBeGreaterThanOrEqual(1600);
    expect(month).toBeLessThanOrEqual(12);
    expect(day).toBeLessThanOrEqual(31);
  });
});
