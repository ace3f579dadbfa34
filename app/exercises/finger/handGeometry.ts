import type { FingerPosition, HandSide } from './fingers';

// The hand pictures are drawn 197 units wide (and 250 high); every length below is in those
// units unless it says pixels, and scales with the width the hand is shown at.
export const HAND_DESIGN_WIDTH = 197;
export const HAND_DESIGN_HEIGHT = 250;

interface FingerPlacement {
  glowTop: number;
  /** Distance of the disc's outer side from the hand's outer edge, left and right hand. */
  glowFromEdge: Record<HandSide, number>;
  glowDiameter: number;
  /** The middle finger's zone reaches a fixed distance above the hand, whatever its size. */
  zoneTop: { units: number } | { pixels: number };
  zoneFromEdge: number;
  zoneHeight: number;
  zoneWidth: number;
  /** Clockwise degrees, left and right hand. */
  zoneTurn: Record<HandSide, number>;
}

const PLACEMENTS: Record<FingerPosition, FingerPlacement> = {
  1: {
    glowTop: 50,
    glowFromEdge: { left: -8, right: -8 },
    glowDiameter: 40,
    zoneTop: { units: 20 },
    zoneFromEdge: -7,
    zoneHeight: 100,
    zoneWidth: 35,
    zoneTurn: { left: -30, right: 30 },
  },
  2: {
    glowTop: 10,
    glowFromEdge: { left: 27, right: 26 },
    glowDiameter: 40,
    zoneTop: { units: -10 },
    zoneFromEdge: 31,
    zoneHeight: 100,
    zoneWidth: 35,
    zoneTurn: { left: -15, right: 15 },
  },
  3: {
    glowTop: -9,
    glowFromEdge: { left: 75, right: 72 },
    glowDiameter: 42,
    zoneTop: { pixels: -30 },
    zoneFromEdge: 76,
    zoneHeight: 110,
    zoneWidth: 35,
    zoneTurn: { left: 0, right: 0 },
  },
  4: {
    glowTop: 15,
    glowFromEdge: { left: 123, right: 123 },
    glowDiameter: 40,
    zoneTop: { units: -10 },
    zoneFromEdge: 125,
    zoneHeight: 100,
    zoneWidth: 35,
    zoneTurn: { left: 18, right: -18 },
  },
  5: {
    glowTop: 100,
    glowFromEdge: { left: 165, right: 163 },
    glowDiameter: 42,
    zoneTop: { units: 85 },
    zoneFromEdge: 155,
    zoneHeight: 70,
    zoneWidth: 45,
    zoneTurn: { left: 45, right: -45 },
  },
};

/** A box in pixels, from the top-left corner of the hand picture; turned about its centre. */
export interface HandBox {
  top: number;
  left: number;
  width: number;
  height: number;
  turn: number;
}

/** The left side of a box that lies `fromEdge` away from the hand's outer edge. */
function leftFromOuterEdge(side: HandSide, fromEdge: number, width: number, handWidth: number) {
  return side === 'left' ? fromEdge : handWidth - fromEdge - width;
}

export function handHeight(handWidth: number): number {
  return (handWidth * HAND_DESIGN_HEIGHT) / HAND_DESIGN_WIDTH;
}

export function glowBox(side: HandSide, position: FingerPosition, handWidth: number): HandBox {
  const unit = handWidth / HAND_DESIGN_WIDTH;
  const placement = PLACEMENTS[position];
  const size = placement.glowDiameter * unit;
  return {
    top: placement.glowTop * unit,
    left: leftFromOuterEdge(side, placement.glowFromEdge[side] * unit, size, handWidth),
    width: size,
    height: size,
    turn: 0,
  };
}

export function zoneBox(side: HandSide, position: FingerPosition, handWidth: number): HandBox {
  const unit = handWidth / HAND_DESIGN_WIDTH;
  const placement = PLACEMENTS[position];
  const width = placement.zoneWidth * unit;
  const { zoneTop } = placement;
  return {
    top: 'pixels' in zoneTop ? zoneTop.pixels : zoneTop.units * unit,
    left: leftFromOuterEdge(side, placement.zoneFromEdge * unit, width, handWidth),
    width,
    height: placement.zoneHeight * unit,
    turn: placement.zoneTurn[side],
  };
}
