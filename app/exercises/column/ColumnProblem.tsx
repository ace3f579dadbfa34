import Box from '@mui/material/Box';
import { alpha, useTheme } from '@mui/material/styles';
import { useEffect, useRef, type ReactNode } from 'react';
import { CELL_SIZE, DigitCells, NUMBER_COLOR } from './DigitCells';

export interface ColumnProblemProps {
  /** The numbers, top to bottom. */
  numbers: readonly bigint[];
  sign: '+' | '×';
  /** One character per answer cell; a space is an empty cell. */
  answer: string;
  /** Width of the overlay's band, in cells. */
  overlayWidth: number;
  selectedColumn: number;
  setSelectedColumn: (cell: number) => void;
  /** Drawn above the numbers: the addition's column groups or the multiplication's marks. */
  overlay: ReactNode;
}

/** One problem written in a column, right-aligned: overlay, numbers, then the row of answer cells. */
export function ColumnProblem({
  numbers,
  sign,
  answer,
  overlayWidth,
  selectedColumn,
  setSelectedColumn,
  overlay,
}: ColumnProblemProps) {
  const theme = useTheme();
  return (
    <Box sx={{ display: 'inline-flex', flexDirection: 'column', alignItems: 'flex-end' }}>
      {/* Behind the numbers, which let presses through to it; the answer row lies above it. The band
          may reach further left than the problem without moving the problem off the centre. */}
      <Box sx={{ width: 0, minWidth: '100%', display: 'flex', justifyContent: 'flex-end' }}>
        <Box sx={{ position: 'relative', zIndex: 0, flex: 'none', width: overlayWidth * CELL_SIZE }}>{overlay}</Box>
      </Box>
      <Box sx={{ display: 'inline-flex', flexDirection: 'column', alignItems: 'flex-end' }}>
        <Box
          sx={{ position: 'relative', zIndex: 1, pointerEvents: 'none', display: 'flex', alignItems: 'center', mb: 2 }}
        >
          <DigitCells text={sign} color={theme.palette.grey[500]} />
          <Box sx={{ display: 'flex', flexDirection: 'column', alignItems: 'flex-end' }}>
            {numbers.map((number, row) => (
              <DigitCells key={row} text={number.toString()} testId="column-number" />
            ))}
          </Box>
        </Box>
        <Box
          sx={{
            position: 'relative',
            zIndex: 2,
            alignSelf: 'stretch',
            display: 'flex',
            justifyContent: 'flex-end',
            pt: 2,
            borderTop: `3px solid ${alpha(NUMBER_COLOR, 0.8)}`,
          }}
        >
          <AnswerCells answer={answer} selectedColumn={selectedColumn} setSelectedColumn={setSelectedColumn} />
        </Box>
      </Box>
    </Box>
  );
}

// Cells keep the 50 px pitch of the digits above; the small gap shows each box on its own.
const CELL_GAP = 2;

type AnswerCellsProps = Pick<ColumnProblemProps, 'answer' | 'selectedColumn' | 'setSelectedColumn'>;

// The cells show the answer but never edit it: the player's key handler does. The selected cell
// keeps the focus, so the keys always reach the page and never a stray button.
function AnswerCells({ answer, selectedColumn, setSelectedColumn }: AnswerCellsProps) {
  const theme = useTheme();
  const primary = theme.palette.primary.main;
  const selectedCell = useRef<HTMLInputElement | null>(null);
  const refocus = useRef<number | undefined>(undefined);

  useEffect(() => {
    selectedCell.current?.focus();
  }, [selectedColumn, answer.length]);
  useEffect(() => () => window.clearTimeout(refocus.current), []);

  const takeFocusBack = () => {
    window.clearTimeout(refocus.current);
    // After the blur has finished; a pressed cell has become the selected one by then.
    refocus.current = window.setTimeout(() => {
      if (document.activeElement !== selectedCell.current) selectedCell.current?.focus();
    });
  };

  return (
    <Box sx={{ display: 'flex' }}>
      {[...answer].map((character, cell) => {
        const selected = cell === selectedColumn;
        return (
          <Box
            key={cell}
            sx={{
              width: CELL_SIZE - 2 * CELL_GAP,
              height: CELL_SIZE - 2 * CELL_GAP,
              m: `${CELL_GAP}px`,
              boxSizing: 'border-box',
              bgcolor: selected ? alpha(primary, 0.08) : '#fff',
              border: selected ? `3px solid ${primary}` : `1px solid ${theme.palette.grey[600]}`,
              borderRadius: '8px',
              boxShadow: selected ? `0 0 0 4px ${alpha(primary, 0.25)}` : `0 2px 0 ${theme.palette.grey[200]}`,
              transition: 'box-shadow 120ms, background-color 120ms',
            }}
          >
            <Box
              component="input"
              ref={selected ? selectedCell : undefined}
              data-testid="answer-cell"
              readOnly
              value={character === ' ' ? '' : character}
              aria-current={selected || undefined}
              onClick={() => setSelectedColumn(cell)}
              onBlur={selected ? takeFocusBack : undefined}
              sx={{
                width: '100%',
                height: '100%',
                p: 0,
                border: 'none',
                outline: 'none',
                bgcolor: 'transparent',
                textAlign: 'center',
                fontFamily: 'inherit',
                fontSize: CELL_SIZE * 0.75,
                lineHeight: 1,
                fontWeight: 500,
                color: NUMBER_COLOR,
                caretColor: 'transparent',
                cursor: 'pointer',
              }}
            />
          </Box>
        );
      })}
    </Box>
  );
}
