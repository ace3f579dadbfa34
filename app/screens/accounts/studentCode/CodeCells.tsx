import Box from '@mui/material/Box';
import Stack from '@mui/material/Stack';
import { useEffect, useRef } from 'react';
import type { CodeEntry } from './codeEntry';

/** The six cells of the student code; the cursor's cell has the accent border and the focus. */
export function CodeCells({ entry, label }: { entry: CodeEntry; label: string }) {
  const cellRefs = useRef<(HTMLDivElement | null)[]>([]);

  useEffect(() => {
    cellRefs.current[entry.cursor]?.focus();
  }, [entry.cursor]);

  return (
    <Stack direction="row" justifyContent="center" spacing={3} role="group" aria-label={label}>
      {entry.cells.map((digit, index) => {
        const atCursor = index === entry.cursor;
        return (
          <Box
            // Cells have no keys of their own: the window's key handler fills them.
            key={index}
            ref={(cell: HTMLDivElement | null) => {
              cellRefs.current[index] = cell;
            }}
            tabIndex={atCursor ? 0 : -1}
            data-testid="code-cell"
            aria-current={atCursor}
            sx={{
              width: 52,
              height: 64,
              display: 'flex',
              alignItems: 'center',
              justifyContent: 'center',
              borderRadius: '12px',
              border: 2,
              borderColor: atCursor ? 'primary.main' : 'grey.200',
              bgcolor: digit ? '#fff' : 'grey.50',
              boxShadow: atCursor ? (theme) => `0 0 0 4px ${theme.palette.primary.light}` : undefined,
              outline: 'none',
              fontSize: 30,
              fontWeight: 500,
              color: 'grey.A100',
              transition: 'border-color 120ms, box-shadow 120ms',
            }}
          >
            {digit}
          </Box>
        );
      })}
    </Stack>
  );
}
