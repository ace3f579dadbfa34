export { Addition10Player } from './Addition10Player';
export { MultiplicationPlayer } from './MultiplicationPlayer';
export { ColumnProblem, type ColumnProblemProps } from './ColumnProblem';
export { ColumnMarks, type ColumnMarksProps } from './ColumnMarks';
export { DigitCells, CELL_SIZE, type DigitCellsProps } from './DigitCells';
export { HighlightOverlay, type HighlightOverlayProps } from './HighlightOverlay';
