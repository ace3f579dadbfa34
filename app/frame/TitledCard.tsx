import Box from '@mui/material/Box';
import Card from '@mui/material/Card';
import Typography from '@mui/material/Typography';
import type { ReactNode } from 'react';

/** A white card with a title line, in the centred 450 px column that forms and lists use. */
export function TitledCard({ title, children }: { title: string; children?: ReactNode }) {
  return (
    <Box sx={{ width: 450, mx: 'auto', my: 'auto' }}>
      <Card>
        <Typography
          variant="h5"
          component="h1"
          sx={{ pb: 3, mb: 3, borderBottom: 1, borderColor: 'border.main', fontWeight: 500 }}
        >
          {title}
        </Typography>
        {children}
      </Card>
    </Box>
  );
}
