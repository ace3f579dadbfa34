import Box from '@mui/material/Box';
import ButtonBase from '@mui/material/ButtonBase';
import { alpha, useTheme } from '@mui/material/styles';
import { markBands } from './columnLayout';
import { CELL_SIZE } from './DigitCells';

export interface ColumnMarksProps {
  /** One flag per digit of the multiplicand, left to right. */
  marks: readonly boolean[];
  onToggle: (column: number) => void;
}

const DISC = 28;
const STRIP_ROWS = 3;

/**
 * Toggles above the multiplicand's columns: a set one tints its column down through both
 * factors, so the child can tick off the digits already multiplied.
 */
export function ColumnMarks({ marks, onToggle }: ColumnMarksProps) {
  const theme = useTheme();
  const success = theme.palette.success.main;
  const radius = CELL_SIZE / 2;
  return (
    <Box sx={{ display: 'flex', justifyContent: 'flex-end' }}>
      <Box sx={{ position: 'relative', display: 'flex', width: marks.length * CELL_SIZE, height: CELL_SIZE }}>
        {markBands(marks).map(({ start, length }) => (
          <Box
            key={start}
            data-testid="mark-band"
            sx={{
              position: 'absolute',
              top: 0,
              left: start * CELL_SIZE,
              width: length * CELL_SIZE,
              height: STRIP_ROWS * CELL_SIZE,
              borderRadius: `${radius}px`,
              bgcolor: alpha(success, 0.2),
              pointerEvents: 'none',
            }}
          />
        ))}
        {marks.map((set, column) => (
          <ButtonBase
            key={column}
            data-testid="column-mark"
            aria-pressed={set}
            onClick={() => onToggle(column)}
            tabIndex={-1}
            disableRipple
            sx={{ width: CELL_SIZE, height: CELL_SIZE, borderRadius: '50%' }}
          >
            <Box
              sx={{
                width: DISC,
                height: DISC,
                borderRadius: '50%',
                display: 'flex',
                alignItems: 'center',
                justifyContent: 'center',
                bgcolor: set ? '#fff' : theme.palette.grey[300],
                boxShadow: set ? `0 2px 6px ${alpha('#000', 0.25)}` : undefined,
                transition: 'background-color 120ms, box-shadow 120ms',
              }}
            >
              {set && <Box sx={{ width: 12, height: 12, borderRadius: '50%', bgcolor: success }} />}
            </Box>
          </ButtonBase>
        ))}
      </Box>
    </Box>
  );
}
