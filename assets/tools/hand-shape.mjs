// The two hands of the finger exercise. The exercise lays glow discs and pressing zones over the
// hand pictures at fixed places in a 197-unit frame (one unit = the shown hand width / 197), so
// every fingertip is placed from that same table here: the tip sits in its glow disc and the
// finger points along its zone's turn.
import { PALETTE, hand, n, towardBase } from './art-kit.mjs';

export const WIDTH = 197;
export const HEIGHT = 250;

// Glow discs and pressing zones per finger, from the outer edge inwards (little, ring, middle,
// index, thumb): `top` and `edge` (distance from the hand's outer edge) in units, `turn` in degrees
// clockwise. The middle finger's zone top is -30 screen pixels, not units.
export const FINGER_TABLE = {
  left: [
    { glow: { top: 50, edge: -8, size: 40 }, zone: { top: 20, edge: -7, height: 100, width: 35 }, turn: -30 },
    { glow: { top: 10, edge: 27, size: 40 }, zone: { top: -10, edge: 31, height: 100, width: 35 }, turn: -15 },
    { glow: { top: -9, edge: 75, size: 42 }, zone: { topPixels: -30, edge: 76, height: 110, width: 35 }, turn: 0 },
    { glow: { top: 15, edge: 123, size: 40 }, zone: { top: -10, edge: 125, height: 100, width: 35 }, turn: 18 },
    { glow: { top: 100, edge: 165, size: 42 }, zone: { top: 85, edge: 155, height: 70, width: 45 }, turn: 45 },
  ],
  right: [
    { glow: { top: 50, edge: -8, size: 40 }, zone: { top: 20, edge: -7, height: 100, width: 35 }, turn: 30 },
    { glow: { top: 10, edge: 26, size: 40 }, zone: { top: -10, edge: 31, height: 100, width: 35 }, turn: 15 },
    { glow: { top: -9, edge: 72, size: 42 }, zone: { topPixels: -30, edge: 76, height: 110, width: 35 }, turn: 0 },
    { glow: { top: 15, edge: 123, size: 40 }, zone: { top: -10, edge: 125, height: 100, width: 35 }, turn: -18 },
    { glow: { top: 100, edge: 163, size: 42 }, zone: { top: 85, edge: 155, height: 70, width: 45 }, turn: -45 },
  ],
};

const FINGER_NAMES = ['little', 'ring', 'middle', 'index', 'thumb'];
// Radius of each finger and the distance from its tip circle to the palm, in units.
const FINGER_SHAPES = [
  { r: 11.5, length: 60 },
  { r: 13, length: 78 },
  { r: 13.5, length: 92 },
  { r: 13, length: 78 },
  { r: 15, length: 56 },
];
// The tip circle sits this far inside its glow disc's centre, so the lit disc shows as a halo
// around the fingertip.
const TIP_INSET = 6;

/** x of a box's left side, from its distance to the outer edge (left edge of the left hand). */
const leftFromEdge = (side, edge, width) => (side === 'left' ? edge : WIDTH - edge - width);

export function glowCentre(side, { top, edge, size }) {
  return [leftFromEdge(side, edge, size) + size / 2, top + size / 2];
}

export function fingers(side) {
  return FINGER_TABLE[side].map((entry, i) => {
    const toBase = towardBase(entry.turn);
    const [gx, gy] = glowCentre(side, entry.glow);
    const tip = [gx + toBase[0] * TIP_INSET, gy + toBase[1] * TIP_INSET];
    const { r, length } = FINGER_SHAPES[i];
    return { name: FINGER_NAMES[i], r, toBase, tip, base: [tip[0] + toBase[0] * length, tip[1] + toBase[1] * length] };
  });
}

// Palm and cuff of the left hand (thumb on the right); the right hand uses their mirror image.
const LEFT_PALM = [
  ['M', 36, 132],
  ['C', 40, 112, 70, 104, 100, 104],
  ['C', 128, 104, 140, 116, 142, 134],
  ['C', 146, 150, 152, 170, 150, 188],
  ['C', 147, 212, 128, 228, 106, 231],
  ['L', 88, 231],
  ['C', 60, 229, 42, 213, 38, 190],
  ['C', 34, 168, 33, 148, 36, 132],
];
const LEFT_CUFF = [
  ['M', 50, 222],
  ['C', 80, 214, 116, 214, 146, 222],
  ['L', 148, 252],
  ['L', 48, 252],
];

const pathText = (commands, mirror) =>
  commands
    .map(([op, ...xy]) => op + xy.map((v, i) => n(i % 2 === 0 && mirror ? WIDTH - v : v)).join(' '))
    .join(' ') + ' Z';

export function handNotes(side) {
  const where = fingers(side)
    .map((f, i) => {
      const [gx, gy] = glowCentre(side, FINGER_TABLE[side][i].glow);
      return `${f.name} ${n(gx)},${n(gy)} (tip ${n(f.tip[0])},${n(f.tip[1])}, turned ${FINGER_TABLE[side][i].turn} deg)`;
    })
    .join('; ');
  return [
    `Frame: the viewBox is the finger table's 197-unit frame, x 0..197 from the left edge, y 0..${HEIGHT}`,
    `from the top; shown w pixels wide, one unit is w/197 pixels. The outer edge is the ${side} edge.`,
    `Glow disc centres, fingertips inside them: ${where}.`,
  ];
}

export const HAND_COLOURS = { skin: '#FFD7BC', outline: '#D7906F', cuffColor: PALETTE.navy };

export function drawHand(side, colours = HAND_COLOURS) {
  const mirror = side === 'right';
  return hand({ fingers: fingers(side), palm: pathText(LEFT_PALM, mirror), cuff: pathText(LEFT_CUFF, mirror), ...colours });
}
