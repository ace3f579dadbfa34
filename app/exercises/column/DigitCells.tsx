import Box from '@mui/material/Box';

export const CELL_SIZE = 50;
export const NUMBER_COLOR = '#1A1F36';

export interface DigitCellsProps {
  text: string;
  /** Width and height of each square cell; the characters are three quarters of it high. */
  size?: number;
  color?: string;
  fontWeight?: number;
  testId?: string;
}

/** A text written one character per square cell, left to right, as in a squared exercise book. */
export function DigitCells({
  text,
  size = CELL_SIZE,
  color = NUMBER_COLOR,
  fontWeight = 500,
  testId,
}: DigitCellsProps) {
  return (
    <Box data-testid={testId} sx={{ display: 'flex', color, fontWeight, fontSize: size * 0.75, lineHeight: 1 }}>
      {[...text].map((character, index) => (
        <Box
          key={index}
          component="span"
          sx={{ width: size, height: size, display: 'flex', alignItems: 'center', justifyContent: 'center' }}
        >
          {character}
        </Box>
      ))}
    </Box>
  );
}
