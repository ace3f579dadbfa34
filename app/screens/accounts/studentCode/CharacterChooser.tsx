import Box from '@mui/material/Box';
import ButtonBase from '@mui/material/ButtonBase';
import Stack from '@mui/material/Stack';
import { CHARACTERS } from '../../../frame';

const CELL = 60;

/** The five characters in a row; the chosen one at full size, the others at 60 %. */
export function CharacterChooser({ chosen, onChoose, label }: { chosen: number; onChoose: (index: number) => void; label: string }) {
  return (
    <Stack direction="row" justifyContent="center" spacing={4} role="radiogroup" aria-label={label}>
      {CHARACTERS.map((character, index) => {
        const isChosen = index === chosen;
        return (
          <ButtonBase
            key={character.image}
            role="radio"
            aria-checked={isChosen}
            aria-label={`${label} ${index + 1}`}
            onClick={() => onChoose(index)}
            // A click keeps the focus on the code cell the cursor is on.
            onMouseDown={(event) => event.preventDefault()}
            sx={{ width: CELL, height: CELL, borderRadius: '50%' }}
          >
            <Box
              component="img"
              src={character.image}
              alt=""
              sx={{
                width: CELL,
                height: CELL,
                transform: `scale(${isChosen ? 1 : 0.6})`,
                opacity: isChosen ? 1 : 0.75,
                transition: 'transform 200ms ease-out, opacity 200ms ease-out',
              }}
            />
          </ButtonBase>
        );
      })}
    </Stack>
  );
}
