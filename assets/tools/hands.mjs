// Emits assets/images/leftHand.svg and rightHand.svg from the hand shapes in hand-shape.mjs.
// Run: node assets/tools/hands.mjs
import { svgDocument, writeImage } from './art-kit.mjs';
import { HEIGHT, WIDTH, drawHand, handNotes } from './hand-shape.mjs';

// Shown about 300 px wide; three pixels per unit keeps it sharp on high-density screens.
const PIXELS_PER_UNIT = 3;

for (const side of ['left', 'right']) {
  const name = `${side}Hand.svg`;
  writeImage(
    name,
    svgDocument({
      generator: 'hands.mjs',
      width: WIDTH * PIXELS_PER_UNIT,
      height: HEIGHT * PIXELS_PER_UNIT,
      viewBox: `0 0 ${WIDTH} ${HEIGHT}`,
      notes: handNotes(side),
      body: drawHand(side),
    }),
  );
}
console.log('wrote leftHand.svg and rightHand.svg');
