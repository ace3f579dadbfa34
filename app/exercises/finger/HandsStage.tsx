import Box from '@mui/material/Box';
import type { ReactNode } from 'react';
import { HandsView, type HandsViewProps } from './HandsView';

const STAGE_WIDTH = 1280;
const STAGE_HEIGHT = 720;
const HANDS_BOX_HEIGHT = 400;
const HANDS_WIDTH = 600;

/** The turned hands of a running finger exercise, centred on their stage, with an optional footer. */
export function HandsStage({ footer, ...hands }: Omit<HandsViewProps, 'rotated' | 'width'> & { footer?: ReactNode }) {
  return (
    <Box
      sx={{
        position: 'relative',
        width: STAGE_WIDTH,
        height: STAGE_HEIGHT,
        alignSelf: 'center',
        display: 'flex',
        alignItems: 'center',
        justifyContent: 'center',
      }}
    >
      <Box sx={{ height: HANDS_BOX_HEIGHT, display: 'flex', alignItems: 'center' }}>
        <HandsView rotated width={HANDS_WIDTH} {...hands} />
      </Box>
      {footer && (
        <Box sx={{ position: 'absolute', bottom: 0, left: 0, right: 0, display: 'flex', justifyContent: 'center' }}>
          {footer}
        </Box>
      )}
    </Box>
  );
}
