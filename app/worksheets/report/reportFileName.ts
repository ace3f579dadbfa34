import type { CalendarMonth } from './calendarMonth';

/** Characters Windows refuses in a name (and "/" everywhere), and control characters. */
const REFUSED = /[\p{Cc}<>:"/\\|?*]/gu;

/** File systems allow 255 bytes to a name; the month and the extension need 12 more. */
const NAME_BYTES = 200;

const utf8Length = (text: string) => new TextEncoder().encode(text).length;

/** The longest start of `text` of at most `limit` bytes in UTF-8, cut between characters. */
function cutToBytes(text: string, limit: number): string {
  let kept = '';
  for (const character of text) {
    if (utf8Length(kept + character) > limit) break;
    kept += character;
  }
  return kept;
}

/**
 * The file the save dialog proposes: "Anu Bat 2026-03.pdf". What a file system refuses becomes
 * a space; a leading dot (a hidden file) and trailing dots and spaces (dropped by Windows) go.
 * The month after the name keeps it clear of the names Windows reserves, such as "CON".
 */
export function reportFileName(childName: string, month: CalendarMonth): string {
  const cleaned = childName.normalize('NFC').replace(REFUSED, ' ').replace(/\s+/g, ' ');
  const name = cutToBytes(cleaned.replace(/^[\s.]+/, ''), NAME_BYTES).replace(/[\s.]+$/, '');
  return name ? `${name} ${month}.pdf` : `${month}.pdf`;
}
