// What every PDF of the render worker says of itself: its title, which a viewer shows in place of
// the file's name, its language and the moment it was made.
import type { DocumentOptions } from 'pdfkit';

/** What the page tells the worker of a document it asks for: its reader's language and today. */
export interface DocumentLocale {
  /** A BCP 47 tag, "mn-MN" say (languageTag of the i18n module). */
  readonly language: string;
  readonly created: Date;
}

/** A worksheet's locale also gives the words printed before its sheet code. */
export interface WorksheetLocale extends DocumentLocale {
  readonly sheetCodeLabel: string;
}

export interface DocumentInfo extends DocumentLocale {
  readonly title: string;
}

/** The options of a pdfkit document that carry `info`. */
export function documentInfoOptions({ title, language, created }: DocumentInfo): DocumentOptions {
  return {
    info: { Title: title, Creator: 'ZinTaro Math', CreationDate: created },
    lang: language,
    displayTitle: true,
  };
}
