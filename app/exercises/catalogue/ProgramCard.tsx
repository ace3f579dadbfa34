import Box from '@mui/material/Box';
import ButtonBase from '@mui/material/ButtonBase';
import Typography from '@mui/material/Typography';

export interface ProgramCardProps {
  name: string;
  picture: string;
  /** The day's practice light, drawn over the picture; students only. */
  statusLight?: string;
  onOpen: () => void;
}

const PICTURE_BOX_HEIGHT = 250;
const LIGHT_HEIGHT = 20;

export function ProgramCard({ name, picture, statusLight, onOpen }: ProgramCardProps) {
  return (
    <ButtonBase
      onClick={onOpen}
      focusRipple
      sx={{
        flexDirection: 'column',
        gap: 3,
        p: 2,
        borderRadius: '24px',
        transition: 'transform 120ms',
        '&:hover': { transform: 'translateY(-4px)' },
        '&:active': { transform: 'translateY(1px)' },
      }}
    >
      <Box sx={{ height: PICTURE_BOX_HEIGHT, display: 'flex', alignItems: 'center', justifyContent: 'center' }}>
        <Box sx={{ position: 'relative', height: '100%' }}>
          <Box component="img" src={picture} alt="" sx={{ display: 'block', maxWidth: 200, height: '100%' }} />
          {statusLight && (
            <Box
              component="img"
              src={statusLight}
              alt=""
              data-testid="status-light"
              sx={{
                position: 'absolute',
                left: '50%',
                top: '60%',
                height: LIGHT_HEIGHT,
                transform: 'translate(-50%, -50%)',
              }}
            />
          )}
        </Box>
      </Box>
      <Typography variant="title1" component="span" sx={{ textTransform: 'uppercase', color: 'grey.A100' }}>
        {name}
      </Typography>
    </ButtonBase>
  );
}
