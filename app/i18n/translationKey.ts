import type en from './catalogues/en-us.json';

/** The English catalogue is the reference: every other catalogue holds the same keys. */
export type Catalogue = typeof en;

/** Dotted paths to the texts of a catalogue tree ("close", "auth.login"). */
type LeafPaths<Tree> = {
  [Name in keyof Tree & string]: Tree[Name] extends string ? Name : `${Name}.${LeafPaths<Tree[Name]>}`;
}[keyof Tree & string];

export type TranslationKey = LeafPaths<Catalogue>;

declare module 'i18next' {
  interface CustomTypeOptions {
    defaultNS: 'common';
    resources: { common: Catalogue };
  }
}
