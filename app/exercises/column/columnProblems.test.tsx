import { act, fireEvent, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState, type ReactNode } from 'react';
import { renderWithProviders } from '../../test/render';
import { AdditionColumnProblem } from './AdditionColumnProblem';
import { answerCellCount, blankAnswer } from './columnLayout';
import type { ColumnProblemSlot } from './ColumnRun';
import { MultiplicationColumnProblem } from './MultiplicationColumnProblem';

type ProblemView = (slot: ColumnProblemSlot) => ReactNode;

// The answer lives with the caller, as it does with the run's answer sequence.
interface HarnessProps extends Pick<ColumnProblemSlot, 'numbers' | 'correctAnswer' | 'onAnswer'> {
  view: ProblemView;
}

function Harness({ numbers, correctAnswer, view, onAnswer }: HarnessProps) {
  const [answer, setAnswer] = useState(blankAnswer(answerCellCount(correctAnswer)));
  return view({ numbers, correctAnswer, answer, setAnswer, onAnswer });
}

const addition = (direction: 'leftToRight' | 'rightToLeft', column: number): ProblemView =>
  function AdditionView(slot) {
    return <AdditionColumnProblem {...slot} direction={direction} column={column} digits={10} />;
  };
const multiplication: ProblemView = (slot) => (
  <MultiplicationColumnProblem {...slot} direction="rightToLeft" multiplierDigit={4} />
);

const cells = () => screen.getAllByTestId('answer-cell') as HTMLInputElement[];
const written = () => cells().map((cell) => cell.value || ' ').join('');
const selectedCell = () => cells().findIndex((cell) => cell.getAttribute('aria-current') === 'true');
const tintedGroup = () =>
  screen.getAllByTestId('column-group').findIndex((group) => group.getAttribute('aria-pressed') === 'true');

function renderProblem(numbers: bigint[], correctAnswer: bigint, view: ProblemView) {
  const onAnswer = vi.fn();
  const user = userEvent.setup();
  renderWithProviders(<Harness numbers={numbers} correctAnswer={correctAnswer} view={view} onAnswer={onAnswer} />);
  return { onAnswer, user };
}

// Ten-digit numbers whose sum has eleven digits: groups of four are 3, 4, 4 written from the right.
const tenDigitNumbers = [9876543210n, 9999999999n, 1234567890n];
const tenDigitSum = 21111111099n;

describe('a column addition answered cell by cell', () => {
  test('shows the numbers and one empty cell per digit of the sum, writing starting in the last group', () => {
    renderProblem(tenDigitNumbers, tenDigitSum, addition('rightToLeft', 4));
    expect(screen.getAllByTestId('column-number').map((row) => row.textContent)).toEqual(tenDigitNumbers.map(String));
    expect(written()).toBe(' '.repeat(11));
    expect([selectedCell(), tintedGroup()]).toEqual([7, 2]);
    expect(document.activeElement).toBe(cells()[7]);
  });

  test('the whole sum typed from the right group by group, then Enter records it', async () => {
    const { onAnswer, user } = renderProblem(tenDigitNumbers, tenDigitSum, addition('rightToLeft', 4));
    const sum = tenDigitSum.toString();
    // Each group from its left end, the rightmost group first.
    await user.keyboard(sum.slice(7) + sum.slice(3, 7));
    expect([selectedCell(), tintedGroup()]).toEqual([0, 0]);
    await user.keyboard(`{F5}a${sum.slice(0, 3)}`);
    expect(written()).toBe(sum);
    await user.keyboard('{Enter}');
    expect(onAnswer).toHaveBeenCalledExactlyOnceWith(sum);
  });

  test('an unfinished answer is recorded with its gaps', async () => {
    const { onAnswer, user } = renderProblem(tenDigitNumbers, tenDigitSum, addition('leftToRight', 4));
    await user.keyboard('21{Backspace}3{Enter}');
    expect(onAnswer).toHaveBeenCalledExactlyOnceWith('23' + ' '.repeat(9));
  });

  test('pressing a group selects its first cell; pressing a cell selects it', async () => {
    const { user } = renderProblem(tenDigitNumbers, tenDigitSum, addition('rightToLeft', 4));
    await user.click(screen.getAllByTestId('column-group')[1]);
    expect([selectedCell(), tintedGroup()]).toEqual([3, 1]);
    await user.keyboard('5');
    await user.click(cells()[9]);
    await user.keyboard('6');
    expect(written()).toBe('   5     6 ');
    expect([selectedCell(), tintedGroup()]).toEqual([10, 2]);
    expect(document.activeElement).toBe(cells()[10]);
  });

  test('the selected cell takes the focus back when it loses it', async () => {
    renderProblem(tenDigitNumbers, tenDigitSum, addition('rightToLeft', 4));
    const elsewhere = document.body.appendChild(document.createElement('button'));
    act(() => elsewhere.focus());
    await act(() => new Promise((resolve) => setTimeout(resolve, 10)));
    expect(document.activeElement).toBe(cells()[7]);
    elsewhere.remove();
  });
});

describe('a column multiplication answered cell by cell', () => {
  test('seven cells for a seven-digit product, written from the right; Backspace walks back rightwards', async () => {
    const { onAnswer, user } = renderProblem([1234n, 5678n], 7006652n, multiplication);
    expect(written()).toBe(' '.repeat(7));
    await user.keyboard('2566007');
    expect(written()).toBe('7006652');
    expect(selectedCell()).toBe(0);
    await user.keyboard('{Backspace}');
    expect([written(), selectedCell()]).toEqual([' 006652', 0]);
    await user.keyboard('7');
    await user.click(cells()[6]);
    await user.keyboard('{Backspace}');
    expect(written()).toBe('7006652');
    await user.click(cells()[3]);
    await user.keyboard('{Backspace}{Backspace}');
    expect([written(), selectedCell()]).toEqual(['700  52', 4]);
    await user.keyboard('66{Enter}');
    expect(onAnswer).toHaveBeenCalledExactlyOnceWith('7006652');
  });

  test('marks over the multiplicand tint its columns, neighbours joined into one band', () => {
    renderProblem([1234n, 5678n], 7006652n, multiplication);
    const marks = screen.getAllByTestId('column-mark');
    expect(marks).toHaveLength(4);
    [0, 1, 3, 3].forEach((mark) => fireEvent.click(marks[mark]));
    expect(marks.map((mark) => mark.getAttribute('aria-pressed'))).toEqual(['true', 'true', 'false', 'false']);
    expect(screen.getAllByTestId('mark-band')).toHaveLength(1);
    fireEvent.click(marks[3]);
    expect(screen.getAllByTestId('mark-band')).toHaveLength(2);
  });
});
