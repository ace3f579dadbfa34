// Cutting entries into pages with continuous numbering.
import type { PageCanvas } from './pageCanvas';

export interface PageSlice<T> {
  /** The printed number of the page's first entry, less one. */
  readonly offset: number;
  readonly entries: readonly T[];
}

/** Pages of `perPage` entries; an entry's number is its page's offset + position + 1. */
export function slicePages<T>(entries: readonly T[], perPage: number): PageSlice<T>[] {
  const pages: PageSlice<T>[] = [];
  for (let offset = 0; offset < entries.length; offset += perPage) {
    pages.push({ offset, entries: entries.slice(offset, offset + perPage) });
  }
  return pages;
}

/** What draws one page, from adding it to its last mark. */
export type PagePainter = (canvas: PageCanvas) => void;
