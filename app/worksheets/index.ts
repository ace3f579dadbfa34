// Worksheets for teachers: the data printed from the `exam` slice's rows, and the PDF documents.
//
//   code:    newSheetCode()                     // a new sheet's code, from the secure random source
//            parseSheetCode(typed)              // { code } or { problem } (length, character, check)
//   direct:  const outcome = directWorksheet(exercise, exam, code);   // { data } or { error: key }
//   live:    liveExamError(exercise, exam)      // a key to show, or null
//            generateLiveExam(exercise, exam, code)   // one flashed row per settings row
//            answerSheet(rows, code)            // the answer sheet's data
//   PDF:     await renderWorksheetPdf(data, { regular, medium, logo },
//                                     { language, created, sheetCodeLabel }, { onProgress })  // in a worker
//   screen:  <WorksheetScreen /> at "/teacher/exam", for `general.exercise`
//   report:  <MonthlyReportButton userId childName /> (screen/), on the practice history: one
//            child's month as a one-page PDF for the parents (report/, pdf/monthlyReportPage),
//            drawn by the same worker and saved through the same dialog as the worksheets
//
// The same code and rows always give the same problems and answers (sheetRandom), so a sheet can be
// printed again from the code on it. The resources are the bytes of the files at
// WORKSHEET_RESOURCE_PATHS. The PDF is drawn a few pages per turn of the event loop, `onProgress`
// hearing the share done (0 to 1); a failure rejects with a WorksheetRenderError whose
// `translationKey` names the message to show. Every
// document carries its title, language (a BCP 47 tag) and date in its document information
// (pdf/documentInfo, the one place that sets them for any document of the worker).
export type { FlashedRow, WorksheetData, WorksheetKind } from './worksheetData';
export {
  directWorksheet,
  type DirectWorksheetExercise,
  type DirectWorksheetOutcome,
  type DirectWorksheetRows,
  type WorksheetCheckKey,
} from './directWorksheets';
export { newSheetCode, type SheetCode } from './sheetCode';
export {
  answerSheet,
  generateLiveExam,
  liveExamError,
  type LiveExamCheckKey,
  type LiveExamExercise,
  type LiveExamRows,
} from './liveExam';
export { WorksheetRenderError, type BuildOptions } from './pdf/renderError';
export { renderWorksheetPdf } from './pdf/renderWorksheetPdf';
export { WORKSHEET_RESOURCE_PATHS } from './screen/worksheetResources';
export type { WorksheetResources } from './pdf/pdfCanvas';
export { WorksheetScreen } from './screen/WorksheetScreen';
