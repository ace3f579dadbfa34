import Box from '@mui/material/Box';
import type { ReactNode } from 'react';
import { ExerciseTitle } from '../../exercises/settings/ExerciseTitle';
import type { Sheet } from './sheets';
import { SettingsTable } from './SettingsTable';
import { WorksheetPage } from './WorksheetPage';

/** The first view of every worksheet: the title, the settings table, and the button under it. */
export function SettingsView({ sheet, button }: { sheet: Sheet; button: ReactNode }) {
  return (
    <WorksheetPage>
      <Box sx={{ m: 'auto', display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 6 }}>
        <ExerciseTitle />
        <SettingsTable sheet={sheet} />
        {button}
      </Box>
    </WorksheetPage>
  );
}
