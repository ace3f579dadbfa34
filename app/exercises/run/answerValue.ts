/**
 * The value of an answer typed as text: leading spaces are skipped, then an optional sign and
 * the decimal digits up to the first other character ("12 4" and "12ab" read 12). Null when no
 * digit comes there; such an answer equals no correct answer. A bigint, like every correct answer.
 */
export function answerValue(text: string): bigint | null {
  const match = /^ *([+-]?)(\d+)/.exec(text);
  if (!match) return null;
  const magnitude = BigInt(match[2]);
  return match[1] === '-' ? -magnitude : magnitude;
}
