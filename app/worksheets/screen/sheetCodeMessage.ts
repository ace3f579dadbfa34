import type { TranslationKey } from '../../i18n';
import type { SheetCodeProblem } from '../sheetCode';

/** The message that says why a typed code was refused, with the values it names. */
export function sheetCodeMessage(problem: SheetCodeProblem): {
  key: TranslationKey;
  values: Record<string, string | number>;
} {
  switch (problem.reason) {
    case 'length':
      return { key: 'worksheet.codeLength', values: { length: problem.length } };
    case 'character':
      return { key: 'worksheet.codeCharacter', values: { character: problem.character } };
    case 'check':
      return { key: 'worksheet.codeCheck', values: {} };
  }
}
