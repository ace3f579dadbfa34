// Which pages make each document: all problem pages first, then the answer pages.
import type { WorksheetData } from '../worksheetData';
import { answerPage } from './answerGrid';
import { answerSheetPages } from './answerSheetPages';
import { calendarPage, type CalendarEntry } from './calendarPages';
import { CALENDAR } from './geometry';
import { monthlyReportPage } from './monthlyReportPage';
import { slicePages, type PagePainter } from './pages';
import type { PageCanvas } from './pageCanvas';
import { problemPage } from './problemGrid';

/** Page titles are the same in every interface language. */
const TITLES = {
  addition10: { problems: '10 оронтой тоо', answers: '10 оронтой тоо - Хариу' },
  multiplication: { problems: 'Үржих', answers: 'Үржих - Хариу' },
  humanCalendar: { problems: 'Хүн хуанли', answers: 'Хүн хуанли - Хариу' },
} as const;

/** The answer sheet prints no title; its document is named by the word the answer pages end in. */
const ANSWER_SHEET_TITLE = 'Хариу';

/** The document's name, as its viewer shows it. */
export function documentTitle(data: WorksheetData): string {
  switch (data.kind) {
    case 'answerSheet':
      return ANSWER_SHEET_TITLE;
    case 'monthlyReport':
      return data.report.texts.documentTitle;
    default:
      return TITLES[data.kind].problems;
  }
}

const PER_PAGE = {
  addition10: { problems: 12, answers: 54 },
  multiplication: { problems: 24, answers: 54 },
  humanCalendar: CALENDAR.tablesPerPage * CALENDAR.rowsPerTable,
} as const;

export function documentPages(data: WorksheetData, canvas: PageCanvas): PagePainter[] {
  switch (data.kind) {
    case 'answerSheet':
      return answerSheetPages(data.rows, canvas);
    case 'monthlyReport':
      return [monthlyReportPage(data.report)];
    case 'addition10':
      return [
        ...slicePages(data.problems, PER_PAGE.addition10.problems).map((page) =>
          problemPage(TITLES.addition10.problems, '+', page),
        ),
        ...slicePages(data.answers, PER_PAGE.addition10.answers).map((page) =>
          answerPage(TITLES.addition10.answers, page),
        ),
      ];
    case 'multiplication': {
      const pairs = data.problems.map(({ number1, number2 }) => [number1, number2]);
      return [
        ...slicePages(pairs, PER_PAGE.multiplication.problems).map((page) =>
          problemPage(TITLES.multiplication.problems, 'x', page),
        ),
        ...slicePages(data.answers, PER_PAGE.multiplication.answers).map((page) =>
          answerPage(TITLES.multiplication.answers, page),
        ),
      ];
    }
    case 'humanCalendar': {
      const entries: CalendarEntry[] = data.problems.map((date, index) => ({
        date,
        weekday: data.answers[index],
      }));
      const pages = slicePages(entries, PER_PAGE.humanCalendar);
      return [
        ...pages.map((page) => calendarPage(TITLES.humanCalendar.problems, page, false)),
        ...pages.map((page) => calendarPage(TITLES.humanCalendar.answers, page, true)),
      ];
    }
  }
}
