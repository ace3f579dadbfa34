import { screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import en from '../../i18n/catalogues/en-us.json';
import type { Mode } from '../../store';
import { renderWithProviders } from '../../test/render';
import { ColumnResults } from './ColumnResults';
import { countResults } from './resultCounts';
import { ResultsFrame } from './ResultsFrame';
import { TableResults } from './TableResults';

const record = vi.fn();
vi.mock('./recordFinishedRun', () => ({ useRecordFinishedRun: () => record }));

const english = { general: { exercise: null, program: null, sound: false, language: 'en-us' as const, mode: 'student' as Mode } };

describe('countResults', () => {
  test.each([
    { answers: ['12', '3', '8'], correct: 2, wrong: 1 },
    { answers: ['12ab', '  3', '+7'], correct: 3, wrong: 0 },
    { answers: ['12'], correct: 1, wrong: 2 },
    { answers: [], correct: 0, wrong: 3 },
    { answers: ['', 'x3', '-7'], correct: 0, wrong: 3 },
  ])('$answers against 12, 3, 7: $correct correct, $wrong wrong', ({ answers, correct, wrong }) => {
    expect(countResults([12n, 3n, 7n], answers)).toEqual({ correct, wrong });
  });

  test('sixteen-digit answers compare exactly', () => {
    expect(countResults([9999999999999999n], ['9999999999999998'])).toEqual({ correct: 0, wrong: 1 });
    expect(countResults([9999999999999999n], ['9999999999999999'])).toEqual({ correct: 1, wrong: 0 });
  });
});

describe('TableResults', () => {
  test('five problems after two answers: five rows, the three unanswered shown "-" and wrong', () => {
    renderWithProviders(
      <TableResults
        problems={['84 ÷ 4 =', '9 ÷ 3 =', '8 ÷ 2 =', '6 ÷ 2 =', '4 ÷ 2 =']}
        correctAnswers={[21n, 3n, 4n, 3n, 2n]}
        answers={['21', '5']}
      />,
      { preloadedState: english },
    );
    const rows = screen.getAllByRole('row').slice(1);
    const given = rows.map((row) => {
      const cells = within(row).getAllByRole('cell');
      return [cells[2].textContent, cells[3].textContent, cells[4].textContent, cells[4].dataset.verdict];
    });
    expect(given).toEqual([
      ['84 ÷ 4 =', '21', '21', 'correct'],
      ['9 ÷ 3 =', '3', '5', 'wrong'],
      ['8 ÷ 2 =', '4', '-', 'wrong'],
      ['6 ÷ 2 =', '3', '-', 'wrong'],
      ['4 ÷ 2 =', '2', '-', 'wrong'],
    ]);
  });
});

describe('ColumnResults', () => {
  test('writes each problem in a column with its exact answer and the given one', () => {
    renderWithProviders(
      <ColumnResults
        sign="×"
        problems={[[99999999n, 99999999n], [12n, 3n]]}
        correctAnswers={[9999999800000001n, 36n]}
        answers={['9999999800000001', '  ']}
      />,
      { preloadedState: english },
    );
    const first = screen.getByRole('group', { name: 'Problem - 1' });
    const second = screen.getByRole('group', { name: 'Problem - 2' });
    const lines = (block: HTMLElement) => [...block.querySelectorAll('[data-line]')].map((line) => line.textContent);
    expect(lines(first)).toEqual(['        99999999', '        99999999', '9999999800000001', '9999999800000001']);
    expect(lines(second)).toEqual(['12', ' 3', '36', ' -']);
    expect([...first.querySelectorAll('[data-verdict]')].map((mark) => mark.getAttribute('data-verdict'))).toEqual([
      'correct',
      'correct',
    ]);
    expect([...second.querySelectorAll('[data-verdict]')].map((mark) => mark.getAttribute('data-verdict'))).toEqual([
      'wrong',
      'wrong',
    ]);
  });
});

describe('ResultsFrame', () => {
  function show(mode: Mode, spentTime = 12.3) {
    record.mockClear();
    const onRetry = vi.fn();
    renderWithProviders(
      <ResultsFrame spentTime={spentTime} counts={{ correct: 2, wrong: 1 }} runCounts={{ correct: 0, wrong: 1 }} onRetry={onRetry}>
        <p>list</p>
      </ResultsFrame>,
      { preloadedState: { general: { ...english.general, mode } } },
    );
    return onRetry;
  }

  test('shows the time with two decimals and the counts, and retries', async () => {
    const onRetry = show('student');
    expect(screen.getByText(`${en.result.time}: 12.30 ${en.settings.sec}`)).toBeInTheDocument();
    expect(screen.getByText(`${en.result.correct}: 2`)).toBeInTheDocument();
    expect(screen.getByText(`${en.result.wrong}: 1`)).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: en.retry }));
    expect(onRetry).toHaveBeenCalledOnce();
  });

  // What each mode keeps of it is the recorder's choice.
  test.each<Mode>(['student', 'graduated', 'teacher'])('in mode %s the finished run is handed over once', (mode) => {
    show(mode, 61.5);
    expect(record).toHaveBeenCalledOnce();
    // The run's own counts, not the tally shown.
    expect(record).toHaveBeenCalledWith({ spentTime: 61.5, counts: { correct: 0, wrong: 1 } });
  });
});
