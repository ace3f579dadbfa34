import Box from '@mui/material/Box';
import { HAND_DESIGN_WIDTH } from './handGeometry';
import { HandsView, type HandsViewProps } from './HandsView';

// The middle finger's glow reaches this far above the picture.
const GLOW_OVERHANG = 9;

/** Small unturned hands cut to a strip that shows the fingers, for a line of the results. */
export function HandsStrip({ height, ...hands }: Omit<HandsViewProps, 'rotated' | 'onChange'> & { height: number }) {
  const handWidth = hands.width / 2;
  return (
    <Box
      component="span"
      sx={{ display: 'block', height, overflow: 'hidden', pt: `${(handWidth * GLOW_OVERHANG) / HAND_DESIGN_WIDTH}px` }}
    >
      <HandsView {...hands} />
    </Box>
  );
}
