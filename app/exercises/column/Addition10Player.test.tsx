import { act, fireEvent, screen } from '@testing-library/react';
import { renderWithProviders } from '../../test/render';
import { Addition10Player } from './Addition10Player';

vi.mock('../run/recordFinishedRun', () => ({ useRecordFinishedRun: () => () => undefined }));

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

const press = (key: string) => fireEvent.keyDown(document.activeElement ?? document.body, { key });
const wait = (ms: number) => act(() => vi.advanceTimersByTime(ms));

test('the whole-run time limit keeps the answer being written; the later problems stay unanswered', () => {
  renderWithProviders(<Addition10Player />, {
    preloadedState: {
      general: { exercise: 'addition10', program: null, sound: false, language: 'en-us', mode: 'student' },
      addition10Settings: { direction: 'leftToRight', problemCount: 3, column: 2, digits: 3, numberCount: 2, speed: 600 },
    },
  });
  for (let count = 3; count > 0; count -= 1) wait(1000);
  press('4');
  press('F5');
  press('2');
  wait(599_000);
  expect(screen.getByText('Problem: 1/3')).toBeInTheDocument();

  wait(1000);
  expect(screen.getByText('Wrong: 3')).toBeInTheDocument();
  // Each block's last verdict box holds the given answer.
  const givenAnswers = screen.getAllByRole('group').map((block) => {
    const boxes = block.querySelectorAll('[data-verdict]');
    return boxes[boxes.length - 1].textContent?.trim();
  });
  expect(givenAnswers).toEqual(['42', '-', '-']);
});
