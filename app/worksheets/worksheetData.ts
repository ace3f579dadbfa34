// The documents a teacher can print: four worksheets, each with its problems and answers in print
// order, and a child's monthly report for the parents.
import type { NumberPair } from '../exercises/generators';
import type { SheetCode } from './sheetCode';
import type { MonthlyReport } from './report/monthlyReport';

/** One flashed sequence of a live exam (numbers to subtract are negative) and its result. */
export interface FlashedRow {
  readonly numbers: readonly bigint[];
  readonly result: bigint;
}

/** Every worksheet and answer sheet prints the code its problems were drawn from. */
export type WorksheetData =
  | { readonly kind: 'answerSheet'; readonly code: SheetCode; readonly rows: readonly FlashedRow[] }
  | {
      readonly kind: 'addition10';
      readonly code: SheetCode;
      readonly problems: readonly (readonly bigint[])[];
      readonly answers: readonly bigint[];
    }
  | {
      readonly kind: 'multiplication';
      readonly code: SheetCode;
      readonly problems: readonly NumberPair[];
      readonly answers: readonly bigint[];
    }
  | {
      /** Dates as "YYYY-MM-DD", answered by the ISO weekday (1 Monday to 7 Sunday). */
      readonly kind: 'humanCalendar';
      readonly code: SheetCode;
      readonly problems: readonly string[];
      readonly answers: readonly bigint[];
    }
  | { readonly kind: 'monthlyReport'; readonly report: MonthlyReport };

export type WorksheetKind = WorksheetData['kind'];
