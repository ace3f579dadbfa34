import { useCallback, useMemo, useState } from 'react';
import type { AnswerDirection } from '../../store';
import { multiplicationRules } from './cellKeys';
import { answerCellCount, firstMultiplicationCell } from './columnLayout';
import { ColumnMarks } from './ColumnMarks';
import { ColumnProblem } from './ColumnProblem';
import type { ColumnProblemSlot } from './ColumnRun';
import { useColumnKeys } from './useColumnKeys';

export interface MultiplicationColumnProblemProps extends ColumnProblemSlot {
  direction: AnswerDirection;
  /** Digits of the multiplicand: one mark over each. */
  multiplierDigit: number;
}

/** One column multiplication with marks over the multiplicand; mount it afresh for every problem. */
export function MultiplicationColumnProblem({
  numbers,
  correctAnswer,
  answer,
  setAnswer,
  onAnswer,
  direction,
  multiplierDigit,
}: MultiplicationColumnProblemProps) {
  const cellCount = answerCellCount(correctAnswer);
  const rules = useMemo(() => multiplicationRules(cellCount, direction), [cellCount, direction]);
  const [selectedColumn, setSelectedColumn] = useState(() => firstMultiplicationCell(cellCount, direction));
  const [marks, setMarks] = useState<boolean[]>(() => Array<boolean>(multiplierDigit).fill(false));
  const toggleMark = useCallback(
    (column: number) => setMarks((current) => current.map((set, index) => (index === column ? !set : set))),
    [],
  );

  useColumnKeys({ answer, selectedColumn, rules, setAnswer, setSelectedColumn, onAnswer });

  return (
    <ColumnProblem
      numbers={numbers}
      sign="×"
      answer={answer}
      overlayWidth={2 * multiplierDigit}
      selectedColumn={selectedColumn}
      setSelectedColumn={setSelectedColumn}
      overlay={<ColumnMarks marks={marks} onToggle={toggleMark} />}
    />
  );
}
