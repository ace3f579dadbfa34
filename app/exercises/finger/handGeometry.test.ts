import leftHandSvg from '../../../assets/images/leftHand.svg?raw';
import rightHandSvg from '../../../assets/images/rightHand.svg?raw';
import { FINGER_POSITIONS, type FingerPosition, type HandSide } from './fingers';
import { glowBox, HAND_DESIGN_WIDTH, zoneBox, type HandBox } from './handGeometry';

// The hand pictures record, in their header, where each disc's centre and each fingertip lie in
// the 197-unit frame; the discs and zones must meet the fingers actually drawn.
const FINGER_NAMES = ['little', 'ring', 'middle', 'index', 'thumb'];

interface DrawnFinger {
  centre: [number, number];
  tip: [number, number];
}

function drawnFingers(svg: string): DrawnFinger[] {
  return FINGER_NAMES.map((name) => {
    const match = new RegExp(`${name} ([\\d.-]+),([\\d.-]+) \\(tip ([\\d.-]+),([\\d.-]+)`).exec(svg);
    if (!match) throw new Error(`no ${name} finger in the picture's header`);
    const [cx, cy, tx, ty] = match.slice(1).map(Number);
    return { centre: [cx, cy], tip: [tx, ty] };
  });
}

const PICTURES: Record<HandSide, DrawnFinger[]> = {
  left: drawnFingers(leftHandSvg),
  right: drawnFingers(rightHandSvg),
};

const centreOf = (box: HandBox): [number, number] => [box.left + box.width / 2, box.top + box.height / 2];

/** The point in the box's own frame (turned back about its centre), relative to its centre. */
function inBoxFrame(box: HandBox, [x, y]: [number, number]): [number, number] {
  const [cx, cy] = centreOf(box);
  const angle = (-box.turn * Math.PI) / 180;
  const dx = x - cx;
  const dy = y - cy;
  return [dx * Math.cos(angle) - dy * Math.sin(angle), dx * Math.sin(angle) + dy * Math.cos(angle)];
}

const cases = (['left', 'right'] as HandSide[]).flatMap((side) =>
  FINGER_POSITIONS.map((position): [HandSide, FingerPosition] => [side, position]),
);

describe('hand geometry against the pictures', () => {
  test.each(cases)('%s hand, finger %i: the glow disc is centred where the picture says', (side, position) => {
    const [x, y] = centreOf(glowBox(side, position, HAND_DESIGN_WIDTH));
    const [ex, ey] = PICTURES[side][position - 1].centre;
    expect(x).toBeCloseTo(ex, 6);
    expect(y).toBeCloseTo(ey, 6);
  });

  test.each(cases)('%s hand, finger %i: the fingertip lies inside its pressing zone', (side, position) => {
    const zone = zoneBox(side, position, HAND_DESIGN_WIDTH);
    const [along, across] = inBoxFrame(zone, PICTURES[side][position - 1].tip);
    expect(Math.abs(along)).toBeLessThan(zone.width / 2);
    expect(Math.abs(across)).toBeLessThan(zone.height / 2);
  });
});

describe('scaling', () => {
  test.each([
    ['glow', glowBox],
    ['zone', zoneBox],
  ] as const)('the %s boxes scale with the shown width', (_, box) => {
    for (const [side, position] of cases) {
      const design = box(side, position, HAND_DESIGN_WIDTH);
      const half = box(side, position, HAND_DESIGN_WIDTH / 2);
      expect(half.width).toBeCloseTo(design.width / 2, 9);
      expect(half.height).toBeCloseTo(design.height / 2, 9);
      expect(half.left).toBeCloseTo(design.left / 2, 9);
      expect(half.turn).toBe(design.turn);
      // Only the middle finger's zone keeps its fixed 30-pixel reach above the hand.
      const top = box === zoneBox && position === 3 ? design.top : design.top / 2;
      expect(half.top).toBeCloseTo(top, 9);
    }
  });
});
