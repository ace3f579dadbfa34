// Which pages make each document: all problem pages first, then the answer pages.
import type { WorksheetData } from '../worksheetData';
import { answerPage } from './answerGrid';
import { answerSheetPages } from './answerSheetPages';
import { calendarPage, type CalendarEntry } from './calendarPages';
import { CALENDAR } from './geometry';
import { monthlyReportPage } from './monthlyReportPage';
import { slicePages, type PagePainter } from './pages';
import type { PageCanvas } from './pageCanvas';
import type { SheetCodeLine } from './pageHeader';
import { problemPage } from './problemGrid';

/** Page titles are the same in every interface language. */
const TITLES = {
  addition10: { problems: '10 оронтой тоо', answers: '10 оронтой тоо - Хариу' },
  multiplication: { problems: 'Үржих', answers: 'Үржих - Хариу' },
  humanCalendar: { problems: 'Хүн хуанли', answers: 'Хүн хуанли - Хариу' },
} as const;

/** The answer sheet prints no title; its document is named by the word the answer pages end in. */
const ANSWER_SHEET_TITLE = 'Хариу';

/** The document's name, as its viewer shows it; a sheet's name ends in its code. */
export function documentTitle(data: WorksheetData): string {
  switch (data.kind) {
    case 'answerSheet':
      return `${ANSWER_SHEET_TITLE} · ${data.code}`;
    case 'monthlyReport':
      return data.report.texts.documentTitle;
    default:
      return `${TITLES[data.kind].problems} · ${data.code}`;
  }
}

const PER_PAGE = {
  addition10: { problems: 12, answers: 54 },
  multiplication: { problems: 24, answers: 54 },
  humanCalendar: CALENDAR.tablesPerPage * CALENDAR.rowsPerTable,
} as const;

/** `codeLabel` is printed before a sheet's code, in the reader's language. */
export function documentPages(data: WorksheetData, canvas: PageCanvas, codeLabel: string): PagePainter[] {
  const code = (sheetCode: string): SheetCodeLine => ({ label: codeLabel, code: sheetCode });
  switch (data.kind) {
    case 'answerSheet':
      return answerSheetPages(data.rows, code(data.code), canvas);
    case 'monthlyReport':
      return [monthlyReportPage(data.report)];
    case 'addition10':
      return [
        ...slicePages(data.problems, PER_PAGE.addition10.problems).map((page) =>
          problemPage(TITLES.addition10.problems, code(data.code), '+', page),
        ),
        ...slicePages(data.answers, PER_PAGE.addition10.answers).map((page) =>
          answerPage(TITLES.addition10.answers, code(data.code), page),
        ),
      ];
    case 'multiplication': {
      const pairs = data.problems.map(({ number1, number2 }) => [number1, number2]);
      return [
        ...slicePages(pairs, PER_PAGE.multiplication.problems).map((page) =>
          problemPage(TITLES.multiplication.problems, code(data.code), 'x', page),
        ),
        ...slicePages(data.answers, PER_PAGE.multiplication.answers).map((page) =>
          answerPage(TITLES.multiplication.answers, code(data.code), page),
        ),
      ];
    }
    case 'humanCalendar': {
      const entries: CalendarEntry[] = data.problems.map((date, index) => ({
        date,
        weekday: data.answers[index],
      }));
      const pages = slicePages(entries, PER_PAGE.humanCalendar);
      const { problems, answers } = TITLES.humanCalendar;
      return [
        ...pages.map((page) => calendarPage(problems, code(data.code), page, false)),
        ...pages.map((page) => calendarPage(answers, code(data.code), page, true)),
      ];
    }
  }
}
