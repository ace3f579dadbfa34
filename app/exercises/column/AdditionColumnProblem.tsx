import { useCallback, useMemo, useState } from 'react';
import type { AnswerDirection } from '../../store';
import { additionRules } from './cellKeys';
import { answerCellCount, firstAdditionCell, groupOf, groupStart, highlightSizes } from './columnLayout';
import { ColumnProblem } from './ColumnProblem';
import type { ColumnProblemSlot } from './ColumnRun';
import { HighlightOverlay } from './HighlightOverlay';
import { useColumnKeys } from './useColumnKeys';

export interface AdditionColumnProblemProps extends ColumnProblemSlot {
  direction: AnswerDirection;
  /** Width of a column group, in cells. */
  column: number;
  /** Digits of every number. */
  digits: number;
}

/** One column addition with its tinted column groups; mount it afresh for every problem. */
export function AdditionColumnProblem({
  numbers,
  correctAnswer,
  answer,
  setAnswer,
  onAnswer,
  direction,
  column,
  digits,
}: AdditionColumnProblemProps) {
  const cellCount = answerCellCount(correctAnswer);
  const sizes = useMemo(() => highlightSizes(cellCount, column, direction), [cellCount, column, direction]);
  const rules = useMemo(() => additionRules(sizes, direction), [sizes, direction]);
  const [selectedColumn, setSelectedColumn] = useState(() => firstAdditionCell(sizes, direction));
  const selectGroup = useCallback((group: number) => setSelectedColumn(groupStart(sizes, group)), [sizes]);

  useColumnKeys({ answer, selectedColumn, rules, setAnswer, setSelectedColumn, onAnswer });

  return (
    <ColumnProblem
      numbers={numbers}
      sign="+"
      answer={answer}
      overlayWidth={digits + 1}
      selectedColumn={selectedColumn}
      setSelectedColumn={setSelectedColumn}
      overlay={
        <HighlightOverlay
          sizes={sizes}
          selectedHighlight={groupOf(sizes, selectedColumn)}
          width={digits + 1}
          rows={numbers.length}
          onSelectGroup={selectGroup}
        />
      }
    />
  );
}
