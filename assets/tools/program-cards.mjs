// Emits the program card pictures: programN.svg (student and teacher), programNg.svg (graduated,
// blue) and programNDisabled.svg (grey, asleep, locked), all from one description per program.
// Run: node assets/tools/program-cards.mjs
//
// Layout of a card (400 x 500, shown at most 200 wide in a box 250 high): a white board at the
// top with the program's drawing, the program's monster peeking up from the bottom edge, and the
// band around 60% of the height (y 300) left clear, because the app lays the day's status light
// there. The program's name is written by the app under the picture, so the picture has no words.
import { PALETTE, digit, digitWidth, mix, monster, n, shade, sparkle, svgDocument, symbol, tint, writeImage } from './art-kit.mjs';
import { FINGER_TABLE, HAND_COLOURS, drawHand, glowCentre } from './hand-shape.mjs';

const WIDTH = 400;
const HEIGHT = 500;
const BOARD = { x: 40, y: 40, w: 320, h: 214 };
const BOARD_MIDDLE = { x: BOARD.x + BOARD.w / 2, y: BOARD.y + BOARD.h / 2 };

// --- What each program's board shows. `c` holds the variant's colours for the drawing.

function sum({ a, b, c }) {
  const size = 112;
  const w = digitWidth(size);
  const y = BOARD_MIDDLE.y - size / 2;
  return (
    digit(2, { x: 66, y, size, color: a, weight: 15 }) +
    symbol('+', { cx: 200, cy: BOARD_MIDDLE.y, size: 86, color: b, weight: 20 }) +
    digit(3, { x: 334 - w, y, size, color: c, weight: 15 })
  );
}

function badgePair(left, right) {
  return ({ a, b, board }) =>
    [
      [left, 128, a],
      [right, 272, b],
    ]
      .map(
        ([sign, cx, color]) =>
          `<circle cx="${cx}" cy="${BOARD_MIDDLE.y + 6}" r="62" fill="${shade(color, 0.18)}"/>` +
          `<circle cx="${cx}" cy="${BOARD_MIDDLE.y}" r="62" fill="${color}"/>` +
          symbol(sign, { cx, cy: BOARD_MIDDLE.y, size: 84, color: board, weight: 19 }),
      )
      .join('');
}

function countingHand({ a, hand }) {
  const scale = 0.86;
  const x = BOARD_MIDDLE.x - (197 * scale) / 2;
  const y = BOARD.y + 16;
  // Ring, middle and index fingers lit: the left hand showing thirty.
  const glows = FINGER_TABLE.left
    .slice(1, 4)
    .map((entry) => {
      const [cx, cy] = glowCentre('left', entry.glow);
      return `<circle cx="${cx}" cy="${cy}" r="${entry.glow.size * 0.6}" fill="${a}" opacity="0.9"/>`;
    })
    .join('');
  return (
    `<clipPath id="board-hand"><rect x="${BOARD.x}" y="${BOARD.y}" width="${BOARD.w}" height="${BOARD.h}" rx="38"/></clipPath>` +
    `<g clip-path="url(#board-hand)"><g transform="translate(${n(x)} ${y}) scale(${scale})">${glows}${drawHand('left', hand)}</g></g>`
  );
}

function longSum({ a, b, ink, board }) {
  const cell = 25;
  const gap = 2;
  const left = 86;
  const rows = ['3141592653', '2718281828', '      4481'];
  const rowTops = [62, 106, 170];
  // Columns in groups of four from the right, the way the exercise highlights them.
  const groupColour = (col) => (Math.floor((9 - col) / 4) % 2 === 0 ? tint(a, 0.78) : tint(b, 0.72));
  let out = symbol('+', { cx: 64, cy: rowTops[1] + 17, size: 34, color: ink, weight: 16 });
  out += `<rect x="${left}" y="${rowTops[1] + 44}" width="${10 * (cell + gap) - gap}" height="7" rx="3.5" fill="${ink}"/>`;
  rows.forEach((row, r) => {
    [...row].forEach((ch, col) => {
      const x = left + col * (cell + gap);
      const y = rowTops[r];
      const answer = r === 2;
      out += answer
        ? `<rect x="${x + 1}" y="${y + 1}" width="${cell - 2}" height="32" rx="6" fill="${ch === ' ' ? board : tint(a, 0.78)}" ` +
          `stroke="${ch === ' ' ? tint(ink, 0.6) : a}" stroke-width="2" stroke-dasharray="${ch === ' ' ? '4 3' : 'none'}"/>`
        : `<rect x="${x}" y="${y}" width="${cell}" height="34" rx="6" fill="${groupColour(col)}"/>`;
      if (ch !== ' ') {
        const size = 24;
        out += digit(Number(ch), { x: x + (cell - digitWidth(size)) / 2, y: y + 5, size, color: answer ? shade(a, 0.3) : ink, weight: 17 });
      }
    });
  });
  return out;
}

function calendar({ a, b, c, ink, board }) {
  const page = { x: 96, y: 66, w: 208, h: 170 };
  const cols = 7;
  const cell = 22;
  const gapX = (page.w - 28 - cols * cell) / (cols - 1);
  const day = { row: 2, col: 4 };
  let out =
    `<rect x="${page.x}" y="${page.y + 6}" width="${page.w}" height="${page.h}" rx="22" fill="${tint(ink, 0.75)}"/>` +
    `<rect x="${page.x}" y="${page.y}" width="${page.w}" height="${page.h}" rx="22" fill="${board}" stroke="${tint(ink, 0.75)}" stroke-width="3"/>` +
    `<path d="M${page.x} ${page.y + 22} a22 22 0 0 1 22 -22 h${page.w - 44} a22 22 0 0 1 22 22 v24 h-${page.w} Z" fill="${a}"/>`;
  for (const x of [page.x + 52, page.x + page.w - 52]) {
    out += `<rect x="${x - 7}" y="${page.y - 16}" width="14" height="34" rx="7" fill="${ink}"/>`;
  }
  for (let row = 0; row < 4; row += 1) {
    for (let col = 0; col < cols; col += 1) {
      const x = page.x + 14 + col * (cell + gapX);
      const y = page.y + 60 + row * 26;
      const today = row === day.row && col === day.col;
      out += `<rect x="${n(x)}" y="${y}" width="${cell}" height="20" rx="6" fill="${today ? b : tint(col >= 5 ? c : ink, 0.72)}"/>`;
      if (today) {
        out += `<circle cx="${n(x + cell / 2)}" cy="${y + 10}" r="19" fill="none" stroke="${c}" stroke-width="4"/>`;
      }
    }
  }
  return out;
}

// --- The six programs, each with its student colours and its monster.

const PROGRAMS = [
  {
    number: 1,
    graduated: true,
    board: sum,
    colours: { card: PALETTE.teal, a: PALETTE.teal, b: PALETTE.amber, c: PALETTE.pink },
    monster: { color: PALETTE.amber, shape: 'round', crown: 'horns', crownColor: PALETTE.pink },
  },
  {
    number: 2,
    graduated: true,
    board: badgePair('+', '-'),
    colours: { card: PALETTE.amber, a: PALETTE.teal, b: PALETTE.pink, c: PALETTE.purple },
    monster: { color: PALETTE.purple, shape: 'egg', crown: 'antennae', crownColor: PALETTE.pink },
  },
  {
    number: 3,
    graduated: false,
    board: countingHand,
    colours: { card: PALETTE.green, a: PALETTE.teal, b: PALETTE.amber, c: PALETTE.pink },
    monster: { color: '#FF4D94', shape: 'bean', crown: 'tuft', crownColor: '#FFB3D1' },
  },
  {
    number: 4,
    graduated: true,
    board: badgePair('×', '÷'),
    colours: { card: PALETTE.purple, a: PALETTE.amber, b: PALETTE.teal, c: PALETTE.pink },
    monster: { color: PALETTE.teal, shape: 'round', crown: 'horns', crownColor: PALETTE.amber },
  },
  {
    number: 5,
    graduated: true,
    board: longSum,
    colours: { card: PALETTE.pink, a: PALETTE.pink, b: PALETTE.lightBlue, c: PALETTE.amber },
    monster: { color: PALETTE.lightBlue, shape: 'egg', crown: 'antennae', crownColor: PALETTE.amber },
  },
  {
    number: 6,
    graduated: true,
    board: calendar,
    colours: { card: PALETTE.navy, a: PALETTE.pink, b: PALETTE.amber, c: PALETTE.teal },
    monster: { color: PALETTE.green, shape: 'bean', crown: 'tuft', crownColor: '#A8D96B' },
  },
];

// --- The three variants: how a program's description becomes the colours of one card.

const GREY = { card: '#CBD0D8', ink: '#8D96A3' };
const BLUE_MONSTER = mix(PALETTE.lightBlue, PALETTE.darkBlue, 0.35);

const VARIANTS = [
  {
    suffix: '',
    applies: () => true,
    scheme: (p) => ({
      ...p.colours,
      ink: PALETTE.navy,
      board: PALETTE.white,
      hand: HAND_COLOURS,
      monster: p.monster,
    }),
  },
  {
    suffix: 'g',
    applies: (p) => p.graduated,
    scheme: (p) => ({
      card: PALETTE.lightBlue,
      a: PALETTE.darkBlue,
      b: mix(PALETTE.lightBlue, PALETTE.darkBlue, 0.3),
      c: PALETTE.lightBlue,
      ink: PALETTE.darkBlue,
      board: PALETTE.white,
      hand: { ...HAND_COLOURS, cuffColor: PALETTE.darkBlue },
      monster: { ...p.monster, color: BLUE_MONSTER, crownColor: tint(PALETTE.lightBlue, 0.6) },
    }),
  },
  {
    suffix: 'Disabled',
    applies: () => true,
    locked: true,
    scheme: (p) => ({
      card: GREY.card,
      a: '#A3ABB7',
      b: '#B4BBC5',
      c: '#9BA3AF',
      ink: GREY.ink,
      board: '#EEF0F3',
      hand: { skin: '#E4E7EB', outline: '#A3ABB7', cuffColor: '#B4BBC5' },
      monster: { ...p.monster, color: '#B4BBC5', crownColor: '#D3D8DE', eyes: 'closed', mouth: 'calm', cheeks: false, ink: GREY.ink },
    }),
  },
];

function lock(cx, cy, color) {
  return (
    `<circle cx="${cx}" cy="${cy}" r="34" fill="${color}" stroke="#FFFFFF" stroke-width="6"/>` +
    `<path d="M${cx - 10} ${cy - 4} v-8 a10 10 0 0 1 20 0 v8" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>` +
    `<rect x="${cx - 17}" y="${cy - 5}" width="34" height="26" rx="6" fill="#FFFFFF"/>` +
    `<circle cx="${cx}" cy="${cy + 7}" r="4" fill="${color}"/>`
  );
}

function card(program, variant) {
  const c = variant.scheme(program);
  const cardDark = shade(c.card, 0.18);
  const card = { x: 6, y: 6, w: 388, h: 480, r: 54 };
  const cardRect = (dy, fill) =>
    `<rect x="${card.x}" y="${card.y + dy}" width="${card.w}" height="${card.h}" rx="${card.r}" fill="${fill}"/>`;
  const clipId = 'card';
  const parts = [
    cardRect(8, cardDark),
    `<clipPath id="${clipId}">${cardRect(0, '#000')}</clipPath>`,
    `<g clip-path="url(#${clipId})">`,
    cardRect(0, c.card),
    `<circle cx="370" cy="28" r="96" fill="#FFFFFF" opacity="0.14"/>`,
    `<circle cx="16" cy="470" r="120" fill="#FFFFFF" opacity="0.1"/>`,
    variant.locked ? '' : sparkle(34, 300, 12, '#FFFFFF') + sparkle(364, 340, 9, '#FFFFFF'),
    `<rect x="${BOARD.x}" y="${BOARD.y + 8}" width="${BOARD.w}" height="${BOARD.h}" rx="38" fill="${cardDark}" opacity="0.45"/>`,
    `<rect x="${BOARD.x}" y="${BOARD.y}" width="${BOARD.w}" height="${BOARD.h}" rx="38" fill="${c.board}"/>`,
    program.board(c),
    monster({ id: 'peek', x: 200, y: 444, scale: 0.88, arms: {}, feet: false, ...c.monster }),
    '</g>',
    variant.locked ? lock(342, 428, GREY.ink) : '',
  ];
  return svgDocument({
    generator: 'program-cards.mjs',
    width: WIDTH,
    height: HEIGHT,
    viewBox: `0 0 ${WIDTH} ${HEIGHT}`,
    body: parts.join(''),
  });
}

const written = [];
for (const program of PROGRAMS) {
  for (const variant of VARIANTS.filter((v) => v.applies(program))) {
    written.push(writeImage(`program${program.number}${variant.suffix}.svg`, card(program, variant)));
  }
}
console.log(`wrote ${written.length} program cards`);
