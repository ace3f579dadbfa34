// Emits the monster pictures (assets/images/monster_*.svg): three friends of one family, the teal
// horned one (monster_1_*), the purple one with antennae (monster_2*) and the orange tufted one
// (monster_3_1, the mode chooser's picture, shown 250 px high and drawn at twice that).
// Run: node assets/tools/monsters.mjs
import { PALETTE, digit, monster, n, shade, sparkle, star, svgDocument, symbol, writeImage } from './art-kit.mjs';

const TEAL_ONE = { color: PALETTE.teal, shape: 'round', crown: 'horns', crownColor: PALETTE.amber };
const PURPLE_ONE = { color: PALETTE.purple, shape: 'egg', crown: 'antennae', crownColor: PALETTE.pink };
const ORANGE_ONE = { color: PALETTE.amber, shape: 'bean', crown: 'tuft', crownColor: '#FFC65A' };

const groundShadow = (cx, cy, rx) =>
  `<ellipse cx="${cx}" cy="${cy}" rx="${rx}" ry="${n(rx * 0.09)}" fill="${PALETTE.darkBlue}" opacity="0.1"/>`;

/** A rounded toy block with a digit on its face. */
function block(x, y, size, color, value) {
  const digitSize = size * 0.6;
  return (
    `<rect x="${x}" y="${y + 6}" width="${size}" height="${size}" rx="${size * 0.2}" fill="${shade(color, 0.2)}"/>` +
    `<rect x="${x}" y="${y}" width="${size}" height="${size}" rx="${size * 0.2}" fill="${color}"/>` +
    digit(value, { x: x + (size - digitSize * 0.6) / 2, y: y + size * 0.2, size: digitSize, color: '#FFFFFF', weight: 15 })
  );
}

const pictures = {
  'monster_1_1.svg': {
    size: [400, 400],
    body: () =>
      groundShadow(200, 372, 120) +
      monster({ id: 'm11', x: 214, y: 236, scale: 1.22, ...TEAL_ONE, look: [3, 2], arms: { left: 'wave', right: 'down' } }) +
      sparkle(52, 70, 16, PALETTE.amber) +
      sparkle(344, 96, 11, PALETTE.pink),
  },
  'monster_1_2.svg': {
    size: [400, 400],
    body: () =>
      groundShadow(200, 380, 100) +
      monster({
        id: 'm12',
        x: 200,
        y: 222,
        scale: 1.2,
        ...TEAL_ONE,
        eyes: 'wink',
        mouth: 'grin',
        arms: { left: 'up', right: 'up' },
      }) +
      sparkle(46, 150, 18, PALETTE.amber) +
      sparkle(356, 140, 15, PALETTE.pink) +
      sparkle(84, 44, 10, PALETTE.lightBlue) +
      sparkle(320, 40, 12, PALETTE.amber),
  },
  'monster_2.svg': {
    size: [400, 400],
    body: () =>
      groundShadow(200, 374, 110) +
      monster({ id: 'm2', x: 200, y: 238, scale: 1.2, ...PURPLE_ONE, mouth: 'calm', look: [0, 3] }),
  },
  'monster_2_1.svg': {
    size: [400, 400],
    body: () =>
      groundShadow(200, 374, 110) +
      monster({
        id: 'm21',
        x: 212,
        y: 238,
        scale: 1.2,
        ...PURPLE_ONE,
        eyes: 'wink',
        arms: { left: 'wave', right: 'down' },
      }) +
      sparkle(40, 92, 14, PALETTE.amber),
  },
  'monster_2_3.svg': {
    size: [400, 400],
    body: () =>
      groundShadow(190, 374, 110) +
      monster({
        id: 'm23',
        x: 176,
        y: 238,
        scale: 1.2,
        ...PURPLE_ONE,
        mouth: 'grin',
        look: [9, -6],
        arms: { left: 'down', right: 'hold' },
        held: star(128, -30, 40, PALETTE.amber),
      }) +
      sparkle(360, 110, 12, PALETTE.amber) +
      sparkle(318, 60, 8, PALETTE.pink),
  },
  'monster_3_1.svg': {
    size: [560, 500],
    body: () =>
      groundShadow(290, 470, 250) +
      monster({
        id: 'm31',
        x: 234,
        y: 294,
        scale: 1.38,
        ...ORANGE_ONE,
        look: [5, 0],
        arms: { left: 'wave', right: 'down' },
      }) +
      block(388, 382, 80, PALETTE.teal, 1) +
      block(474, 382, 80, PALETTE.purple, 2) +
      block(431, 296, 80, PALETTE.pink, 3) +
      symbol('+', { cx: 486, cy: 210, size: 58, color: PALETTE.teal, weight: 18 }) +
      sparkle(410, 120, 18, PALETTE.amber) +
      sparkle(520, 100, 11, PALETTE.lightBlue) +
      sparkle(44, 330, 13, PALETTE.pink) +
      sparkle(92, 56, 10, PALETTE.amber),
  },
};

for (const [name, { size, body }] of Object.entries(pictures)) {
  const [width, height] = size;
  writeImage(name, svgDocument({ generator: 'monsters.mjs', width, height, viewBox: `0 0 ${width} ${height}`, body: body() }));
}
console.log(`wrote ${Object.keys(pictures).length} monster pictures`);
