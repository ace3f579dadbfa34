import type { LinkRecord } from '../../api/accounts';

const SCHEME_TEXT = 'com.zintaro.math://';

/**
 * The sign-in a link carries: its query after the scheme text (up to a second occurrence of it),
 * read as a form-encoded query. A name given twice keeps its last value.
 */
export function linkRecord(link: string): LinkRecord {
  const query = link.split(SCHEME_TEXT)[1] ?? '';
  return Object.fromEntries(new URLSearchParams(query));
}
