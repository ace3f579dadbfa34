import Box from '@mui/material/Box';
import ButtonBase from '@mui/material/ButtonBase';
import Typography from '@mui/material/Typography';
import { FIXED_TEXTS } from './fixedTexts';

/** What a circle tells of its row. */
export interface FlashRowSettings {
  readonly speed: number;
  readonly numberCount: number;
}

export interface ExamCirclesProps {
  rows: readonly FlashRowSettings[];
  /** Rows up to this one are coloured as played; null before the first. */
  lastPlayed: number | null;
  onPlay(index: number): void;
}

/** One circle per row of the live exam; a click flashes that row. */
export function ExamCircles({ rows, lastPlayed, onPlay }: ExamCirclesProps) {
  return (
    <Box sx={{ display: 'flex', flexWrap: 'wrap', justifyContent: 'center', gap: '25px', maxWidth: 1000 }}>
      {rows.map((row, index) => {
        const played = lastPlayed !== null && index <= lastPlayed;
        return (
          <ButtonBase
            key={index}
            data-played={played}
            onClick={() => onPlay(index)}
            sx={{
              width: 100,
              height: 100,
              borderRadius: '50%',
              flexDirection: 'column',
              bgcolor: played ? 'primary.main' : 'grey.300',
              color: '#fff',
            }}
          >
            <Typography variant="title3">{row.speed + FIXED_TEXTS.seconds}</Typography>
            <Typography variant="title3">{row.numberCount + FIXED_TEXTS.numbers}</Typography>
          </ButtonBase>
        );
      })}
    </Box>
  );
}
