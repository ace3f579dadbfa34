import Box from '@mui/material/Box';
import ButtonBase from '@mui/material/ButtonBase';
import type { DigitSelection } from '../../store';

export interface DigitSquaresProps {
  /** The column's title, naming the group. */
  title: string;
  value: DigitSelection;
  onFlip(digit: number): void;
}

/** The nine digits of one row's digit column, each a square that flips its digit. */
export function DigitSquares({ title, value, onFlip }: DigitSquaresProps) {
  return (
    <Box role="group" aria-label={title} sx={{ display: 'flex', gap: '4px' }}>
      {value.map((entry) => (
        <ButtonBase
          key={entry.value}
          aria-pressed={entry.selected}
          onClick={() => onFlip(entry.value)}
          sx={{
            width: 20,
            height: 20,
            borderRadius: '4px',
            bgcolor: entry.selected ? 'primary.main' : 'grey.300',
            color: '#fff',
            fontSize: 12,
            fontWeight: 500,
          }}
        >
          {entry.value}
        </ButtonBase>
      ))}
    </Box>
  );
}
