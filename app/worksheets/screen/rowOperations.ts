// Changes to a worksheet's settings rows. Each returns a new list and leaves the given one as it
// was, so the list can go to the store as it stands.

/** A copy of the last row at the end; the copy shares nothing with the row it came from. */
export function addRow<Row>(rows: readonly Row[]): Row[] {
  return [...rows, structuredClone(rows[rows.length - 1])];
}

/** Without the row at `index`; the last remaining row stays. */
export function removeRow<Row>(rows: readonly Row[], index: number): readonly Row[] {
  return rows.length > 1 ? rows.filter((_, at) => at !== index) : rows;
}

export function setRowField<Row, K extends keyof Row>(
  rows: readonly Row[],
  index: number,
  key: K,
  value: Row[K],
): Row[] {
  return rows.map((row, at) => (at === index ? { ...row, [key]: value } : row));
}
