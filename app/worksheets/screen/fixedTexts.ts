// Texts of the worksheet screen that read the same in every interface language.
export const FIXED_TEXTS = {
  start: 'Эхлүүлэх',
  download: 'Хариу татах',
  addRow: 'Нэмэх',
  /** After a row's speed on its circle. */
  seconds: ' сек',
  /** After a row's count of numbers on its circle. */
  numbers: ' тоо',
} as const;
