// Worksheets for teachers: the data printed from the settings rows and the PDF documents.
//
//   const outcome = directWorksheet('multiplication', exam);          // or liveExam* for flashes
//   if (outcome.error) show(t(outcome.error));
//   else bytes = await buildWorksheetPdf(outcome.data, { regular, medium, logo }, { onProgress });
//
// The resources are the files under WORKSHEET_RESOURCE_PATHS; a failed render rejects with a
// WorksheetRenderError carrying the translation key of its message.
export type { FlashedRow, WorksheetData, WorksheetKind } from './worksheetData';
export {
  addition10Worksheet,
  directWorksheet,
  humanCalendarWorksheet,
  multiplicationWorksheet,
  type DirectWorksheetExercise,
  type DirectWorksheetOutcome,
  type DirectWorksheetRows,
  type WorksheetCheckKey,
} from './directWorksheets';
export {
  answerSheet,
  generateLiveExam,
  liveExamError,
  type LiveExamCheckKey,
  type LiveExamExercise,
  type LiveExamRows,
} from './liveExam';
export {
  WORKSHEET_RESOURCE_PATHS,
  WorksheetRenderError,
  buildWorksheetPdf,
  type BuildOptions,
} from './pdf/buildWorksheetPdf';
export type { WorksheetResources } from './pdf/pdfCanvas';
