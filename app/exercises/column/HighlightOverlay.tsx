import Box from '@mui/material/Box';
import ButtonBase from '@mui/material/ButtonBase';
import { alpha, useTheme } from '@mui/material/styles';
import { memo } from 'react';
import { CELL_SIZE } from './DigitCells';

export interface HighlightOverlayProps {
  /** Sizes of the column groups, left to right, in cells. */
  sizes: readonly number[];
  selectedHighlight: number;
  /** Width of the band in cells; the groups are right-aligned inside it. */
  width: number;
  /** How many rows of numbers the band covers. */
  rows: number;
  onSelectGroup: (group: number) => void;
}

/**
 * Boxes over the rows of numbers, one per column group; the group being written is tinted so the
 * child keeps their place among ten long numbers. Takes no room of its own: it lies over the rows.
 */
export const HighlightOverlay = memo(function HighlightOverlay({
  sizes,
  selectedHighlight,
  width,
  rows,
  onSelectGroup,
}: HighlightOverlayProps) {
  const theme = useTheme();
  return (
    <Box
      sx={{
        position: 'absolute',
        top: 0,
        right: 0,
        width: width * CELL_SIZE,
        height: rows * CELL_SIZE,
        overflow: 'hidden',
        display: 'flex',
        justifyContent: 'flex-end',
      }}
    >
      {sizes.map((size, group) => (
        <ButtonBase
          key={group}
          data-testid="column-group"
          aria-pressed={group === selectedHighlight}
          onClick={() => onSelectGroup(group)}
          // The answer cell keeps the focus; a group is chosen with the pointer only.
          tabIndex={-1}
          disableRipple
          sx={{
            flex: 'none',
            width: size * CELL_SIZE,
            height: '100%',
            borderRadius: '12px',
            bgcolor: group === selectedHighlight ? alpha(theme.palette.success.main, 0.2) : 'transparent',
            transition: 'background-color 150ms',
          }}
        />
      ))}
    </Box>
  );
});
