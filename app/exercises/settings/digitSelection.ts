import type { DigitSelection } from '../../store';

export function flipDigit(selection: DigitSelection, value: number): DigitSelection {
  return selection.map((entry) => (entry.value === value ? { ...entry, selected: !entry.selected } : entry));
}

/** "All" selects all nine, or clears them when all nine are selected already. */
export function pressAll(selection: DigitSelection): DigitSelection {
  const select = !selection.every((entry) => entry.selected);
  return selection.map((entry) => ({ ...entry, selected: select }));
}
