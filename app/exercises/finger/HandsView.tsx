import Box from '@mui/material/Box';
import ButtonBase from '@mui/material/ButtonBase';
import { alpha, useTheme } from '@mui/material/styles';
import type { FingerType } from '../generators';
import { FINGER_POSITIONS, fingerWorth, isFingerLit, pressFinger, type HandSide } from './fingers';
import { glowBox, handHeight, zoneBox, type HandBox } from './handGeometry';

export interface HandsViewProps {
  /** The value shown; nothing is lit without one. */
  value?: number | null;
  /** Width of the whole row, both hand slots. */
  width: number;
  type: FingerType;
  /** Makes the fingers pressable; receives the new value as decimal text. */
  onChange?: (value: string) => void;
  /** Turns the hands towards each other, as during a run. */
  rotated?: boolean;
  /** Lights the fingers in the error colour. */
  error?: boolean;
}

const MARGIN = 5;
const TURN_DEGREES = 25;
const SHIFT_PERCENT = 12;

const PICTURES: Record<HandSide, string> = {
  left: '/images/leftHand.png',
  right: '/images/rightHand.png',
};

function placed(box: HandBox) {
  return {
    position: 'absolute',
    top: box.top,
    left: box.left,
    width: box.width,
    height: box.height,
    transform: box.turn ? `rotate(${box.turn}deg)` : undefined,
  } as const;
}

interface HandProps extends Omit<HandsViewProps, 'width' | 'type'> {
  side: HandSide;
  handWidth: number;
}

function Hand({ side, handWidth, value, onChange, rotated, error }: HandProps) {
  const { palette } = useTheme();
  const glowColour = error ? palette.error.main : palette.success.main;
  const outward = side === 'left' ? -1 : 1;
  const lit = (position: (typeof FINGER_POSITIONS)[number]) =>
    value !== null && value !== undefined && isFingerLit(value, side, position);
  return (
    <Box
      component="span"
      data-hand={side}
      sx={{
        display: 'block',
        position: 'relative',
        flex: '0 0 auto',
        width: handWidth,
        height: handHeight(handWidth),
        mx: rotated ? 0 : `${MARGIN}px`,
        transform: rotated
          ? `translateX(${outward * SHIFT_PERCENT}%) rotate(${-outward * TURN_DEGREES}deg)`
          : undefined,
      }}
    >
      {FINGER_POSITIONS.filter(lit).map((position) => (
        <Box
          component="span"
          key={position}
          data-glow={position}
          sx={{
            ...placed(glowBox(side, position, handWidth)),
            borderRadius: '50%',
            background: `radial-gradient(circle closest-side, ${glowColour} 50%, ${palette.bg.main} 100%)`,
          }}
        />
      ))}
      <Box
        component="img"
        src={PICTURES[side]}
        alt=""
        draggable={false}
        sx={{ position: 'relative', display: 'block', width: handWidth, userSelect: 'none' }}
      />
      {onChange &&
        FINGER_POSITIONS.map((position) => (
          <ButtonBase
            key={position}
            aria-label={String(fingerWorth(side, position))}
            aria-pressed={lit(position)}
            onClick={() => onChange(String(pressFinger(value ?? 0, side, position)))}
            disableRipple
            sx={{
              ...placed(zoneBox(side, position, handWidth)),
              borderRadius: '40%',
              '&:hover, &.Mui-focusVisible': { bgcolor: alpha('#fff', 0.25) },
            }}
          />
        ))}
    </Box>
  );
}

/**
 * The two counting hands, tens on the left and units on the right, with their lit fingers. Built
 * of inline elements so that it may stand inside a line of text, such as a results cell.
 */
export function HandsView({ width, type, rotated = false, ...hand }: HandsViewProps) {
  const handWidth = rotated ? width / 2 : width / 2 - 2 * MARGIN;
  const showsLeft = type !== 'rightHand';
  const showsRight = type !== 'leftHand';
  return (
    <Box component="span" sx={{ display: 'flex', justifyContent: 'space-between', width }}>
      {showsLeft ? (
        <Hand side="left" handWidth={handWidth} rotated={rotated} {...hand} />
      ) : (
        <Box component="span" sx={{ flex: '0 0 auto', width: handWidth, mx: rotated ? 0 : `${MARGIN}px` }} />
      )}
      {showsRight && <Hand side="right" handWidth={handWidth} rotated={rotated} {...hand} />}
    </Box>
  );
}
